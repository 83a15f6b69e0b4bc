library ieee;
use ieee.std_logic_1164.all;
entity drv is
  port (o : out integer := 0);
end;
architecture a of drv is
begin
  process begin
    o <= 1; wait for 1 ns;
    o <= 7; wait for 1 ns;
    o <= 300; wait;
  end process;
end;
entity tb is end;
architecture a of tb is
  type int_vec is array (natural range <>) of integer;
  function sum_res(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    assert s < 100 report "resolved sum " & integer'image(s) & " too large" severity failure;
    return s;
  end;
  subtype rint is sum_res integer;
  signal bus_s : rint;
  subtype byte is integer range 0 to 255;
  function to_byte(x : integer) return byte is
  begin
    return x;
  end;
  signal b : byte;
begin
  d1 : entity work.drv port map (o => bus_s);
  d2 : entity work.drv port map (o => bus_s);
  process (bus_s, b) begin
    report "bus=" & integer'image(bus_s) & " b=" & integer'image(b);
  end process;
end;
