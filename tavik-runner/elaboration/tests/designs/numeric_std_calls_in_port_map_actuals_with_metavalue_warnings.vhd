library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity sink is
  port (d : in std_logic_vector(7 downto 0); i : in integer; f : in boolean);
end;
architecture rtl of sink is
begin
  process (d, i, f)
  begin
    report "sink d=" & to_string(d) & " i=" & integer'image(i) & " f=" & boolean'image(f);
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal a : unsigned(7 downto 0);
  signal b : signed(3 downto 0) := "1001";
begin
  u : entity work.sink port map (d => std_logic_vector(a + 1), i => to_integer(a), f => a = b'length);
  v : entity work.sink port map (d => std_logic_vector(resize(b, 8) sra 1), i => to_integer(b * 2), f => b < -3);
  process
  begin
    wait for 2 ns;
    a <= x"0F";
    wait for 2 ns;
    a <= "0000X000"; b <= "0111";
    wait for 2 ns;
    a <= x"04"; b <= "1000";
    wait;
  end process;
end;
