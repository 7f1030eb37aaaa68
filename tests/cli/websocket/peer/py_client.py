# A python3-websockets client against the framework's server (the echo
# server of tests/include/websocket.inc): messages, a ping, a close started
# by the server ("close me") and one started by this client. Prints what it
# saw, one line each; a closing handshake counts as done in time when the
# connection has ended well before the close time-out.
import asyncio
import sys
import time

import websockets


async def main(url):
    ws = await websockets.connect(url + "/py", close_timeout=5)
    await ws.send("hello")
    print("echo", (await ws.recv()).decode())
    await ws.send(b"\x00\xff")
    print("echo", (await ws.recv()).hex())
    await (await ws.ping(b"p"))
    print("pong")
    await ws.send("close me")
    start = time.monotonic()
    try:
        await ws.recv()
    except websockets.ConnectionClosed:
        pass
    await ws.wait_closed()
    took = time.monotonic() - start
    print("server closed", ws.close_code, ws.close_reason, "in time" if took < 2 else "after %.1fs" % took)

    ws = await websockets.connect(url + "/py2", close_timeout=5)
    start = time.monotonic()
    await ws.close(4001, "client bye")
    took = time.monotonic() - start
    print("client closed", ws.close_code, ws.close_reason, "in time" if took < 2 else "after %.1fs" % took)

    ws = await websockets.connect(url + "/last", close_timeout=5)
    await ws.send("shutdown")
    await ws.close()


asyncio.run(main(sys.argv[1]))
