library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type state is (idle, busy, done);
  type rec is record a : integer; s : state; v : bit_vector(1 to 3); end record;
  procedure peek(x : out integer; y : out state; z : out std_logic; w : out bit_vector; r : out rec) is
  begin
    report "in: x=" & integer'image(x) & " y=" & state'image(y) & " z=" & std_logic'image(z) & " w=" & to_string(w) & " r.a=" & integer'image(r.a) & " r.s=" & state'image(r.s) & " r.v=" & to_string(r.v);
  end;
  procedure part(r : out rec) is begin r.a := 9; end;
  procedure noset(x : out natural) is begin end;
  procedure depth(n : natural; d : inout natural) is
  begin
    if n = 0 then return; end if;
    d := d + 1;
    depth(n - 1, d);
  end;
begin
  process
    variable x : integer := 5;
    variable y : state := busy;
    variable z : std_logic := '1';
    variable w : bit_vector(0 to 3) := "1111";
    variable r : rec := (4, done, "101");
    variable n : natural := 17;
    variable d : natural := 0;
  begin
    peek(x, y, z, w, r);
    report "after: x=" & integer'image(x) & " y=" & state'image(y) & " z=" & std_logic'image(z) & " w=" & to_string(w) & " r.a=" & integer'image(r.a) & " r.s=" & state'image(r.s) & " r.v=" & to_string(r.v);
    r := (4, done, "101");
    part(r);
    report "part: r.a=" & integer'image(r.a) & " r.s=" & state'image(r.s) & " r.v=" & to_string(r.v);
    noset(n);
    report "noset n=" & integer'image(n);
    depth(5000, d);
    report "depth d=" & integer'image(d);
    wait;
  end process;
end;
