entity dac is
  generic (code : natural);
  port (o : out real := 0.0);
end;
architecture a of dac is
begin
  o <= real(code) * 0.1;
end;
entity tb is end;
architecture a of tb is
  type real_vec is array (natural range <>) of real;
  function vsum(v : real_vec) return real is
    variable s : real := 0.0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  function to_mv(r : real) return integer is begin return integer(r * 1000.0); end;
  type int_vec is array (natural range <>) of integer;
  function isum(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  signal node : vsum real := 0.0;
  signal mv : isum integer := 0;
begin
  g: for k in 1 to 3 generate
    d: entity work.dac generic map (k) port map (o => node);
    e: entity work.dac generic map (10 * k) port map (to_mv(o) => mv);
  end generate;
  process begin
    wait for 1 ns;
    report "node=" & real'image(node) & " mv=" & integer'image(mv) & " dv? " & real'image(node'last_value);
    wait;
  end process;
end;
