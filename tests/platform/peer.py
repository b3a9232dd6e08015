"""The other end of the network tests: peer.py FILE.

Listens on loopback and writes a line of "name value" to FILE for each port and for the certificate to trust. Ends when
the connection to its "lifeline" port closes, so it never outlives the tests.
"""
import collections
import contextlib
import os
import queue
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

visits = collections.Counter()
printed = queue.Queue()


def head(status, *headers):
    return "".join(f"{line}\r\n" for line in (f"HTTP/1.1 {status}", *headers, "")).encode()


def answer(body, status="200 OK", *headers):
    return head(status, f"Content-Length: {len(body)}", *headers) + body


def drip(connection, data):
    for byte in data:
        connection.sendall(bytes([byte]))
        time.sleep(0.05)


def read_request(stream):
    request, length = b"", 0
    while line := stream.readline():
        request += line
        if line.lower().startswith(b"content-length:"):
            length = int(line.split(b":")[1])
        if line == b"\r\n":
            return request + stream.read(length)
    return None


def respond(connection, stream, request):
    """Whether the connection stays open."""
    path, _, query = request.split()[1].decode().partition("?")
    send = connection.sendall
    match path.split("/")[1:]:
        case ["echo", *_]:
            send(answer(request, "200 OK", "Set-Cookie: seen=1"))
        case ["teapot"]:
            send(answer(b"no", "418 Soy una tetera", "content-type: text/plain"))
        case ["connection"]:
            send(answer(str(connection.getpeername()[1]).encode()))
        case ["bytes", count]:
            send(answer(b"x" * int(count)))
        case ["chunks"]:
            send(head("200 OK", "Transfer-Encoding: chunked") + b"2\r\nab\r\n1\r\nc\r\n0\r\n\r\n")
        case ["redirect", status]:
            send(answer(b"moved", f"{status} Moved", f"Location: {query}"))
        case ["hops", left]:
            send(answer(b"", "302 Found", f"Location: {int(left) - 1}") if int(left) else answer(b"arrived"))
        case ["slow-loop"]:
            time.sleep(0.3)
            send(answer(b"", "302 Found", "Location: /slow-loop"))
        case ["silence"]:
            time.sleep(30)
        case ["drip-head"]:
            drip(connection, answer(b"", "200 OK", "Padding: " + "x" * 600))
        case ["drip-body"]:
            send(head("200 OK", "Content-Length: 600"))
            drip(connection, b"x" * 600)
        case ["cut"]:
            send(head("200 OK", "Content-Length: 10") + b"half")
            return False
        case ["cut-chunk"]:
            send(head("200 OK", "Transfer-Encoding: chunked") + b"9\r\nhalf")
            return False
        case ["vanish", name]:
            visits[name] += 1
            return False
        case ["visits", name]:
            send(answer(str(visits[name]).encode()))
        case ["then-close"]:
            send(answer(b""), socket.MSG_MORE)  # held back, to arrive together with the close
            return False
        case ["then-die"]:
            send(answer(b""))
            read_request(stream)
            return False
        case ["printed"]:
            send(answer(printed.get(timeout=20)))
    return b"connection: close" not in request.lower()


def http(connection):
    with connection.makefile("rb") as stream:
        while (request := read_request(stream)) and respond(connection, stream, request):
            pass


def https(folder, name):
    key, certificate = f"{folder}/{name}.key", f"{folder}/{name}.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", key,
                    "-out", certificate, "-subj", f"/O={name} {os.getpid()}/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost"], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return lambda connection: http(context.wrap_socket(connection, server_side=True))


def printer(connection):
    with connection.makefile("rb") as stream:
        printed.put(stream.read())


def listener(backlog=64):
    return socket.create_server(("127.0.0.1", 0), backlog=backlog)


def serving(handle):
    def attend(connection):
        with connection, contextlib.suppress(OSError):
            handle(connection)

    def accept():
        while True:
            threading.Thread(target=attend, args=(server.accept()[0],), daemon=True).start()

    server = listener()
    threading.Thread(target=accept, daemon=True).start()
    return server


def main(report):
    with tempfile.TemporaryDirectory() as folder, socket.socket() as refusing:
        refusing.bind(("127.0.0.1", 0))
        sockets = {
            "http": serving(http),
            "other": serving(http),
            "trusted": serving(https(folder, "trusted")),
            "untrusted": serving(https(folder, "untrusted")),
            "printer": serving(printer),
            "hanging-up": serving(lambda connection: None),
            "deaf": listener(),
            "full": listener(backlog=0),
            "refusing": refusing,
            "lifeline": listener(),
        }
        with socket.create_connection(sockets["full"].getsockname()):  # takes the only place in its queue
            with open(f"{report}.part", "w") as file:
                file.writelines(f"{name} {each.getsockname()[1]}\n" for name, each in sockets.items())
                file.write(f"certificate {folder}/trusted.pem\n")
            os.rename(f"{report}.part", report)

            sockets["lifeline"].settimeout(60)
            with contextlib.suppress(OSError):
                sockets["lifeline"].accept()[0].recv(1)


main(sys.argv[1])
