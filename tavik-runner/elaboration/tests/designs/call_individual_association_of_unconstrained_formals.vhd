entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  procedure fill(v : out iv) is
  begin for i in v'range loop v(i) := i * 10; end loop; end;
  procedure shw(v : in iv) is
  begin report integer'image(v'left) & " " & integer'image(v'right) & " " & boolean'image(v'ascending)
    & " " & integer'image(v(v'left)) & " " & integer'image(v(v'right)); end;
  procedure inc(v : inout iv) is
  begin for i in v'range loop v(i) := v(i) + 1; end loop; end;
  signal s0, s1 : integer := 0;
  procedure sdr(signal v : out iv) is
  begin for i in v'range loop v(i) <= i + 100; end loop; end;
begin
  process
    variable a, b, c : integer := 0;
    variable x : iv(0 to 1);
    variable y : iv(5 downto 4) := (7, 8);
  begin
    fill(v(2) => a, v(3) => b, v(4) => c); report integer'image(a) & integer'image(b) & integer'image(c);
    shw(v(3) => 1, v(4) => 2);
    shw(v(1 to 2) => x, v(3) => 5);
    inc(v(0 to 1) => x, v(2 to 3) => y); report integer'image(x(0)) & integer'image(y(4));
    sdr(v(7) => s0, v(8) => s1);
    wait for 1 ns; report integer'image(s0) & " " & integer'image(s1);
    wait;
  end process;
end;
