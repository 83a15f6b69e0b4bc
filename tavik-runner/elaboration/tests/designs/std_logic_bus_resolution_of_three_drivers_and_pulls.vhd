library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity drv is
  port (en : in std_logic; d : in std_logic_vector(7 downto 0); bus_io : inout std_logic_vector(7 downto 0));
end;
architecture rtl of drv is
begin
  bus_io <= d when en = '1' else (others => 'Z');
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal b : std_logic_vector(7 downto 0);
  signal en : std_logic_vector(0 to 2) := "000";
  type dv is array (0 to 2) of std_logic_vector(7 downto 0);
  signal d : dv := (x"A5", x"0F", "LHWZ10-X");
  signal pull : std_logic_vector(7 downto 0) := "HHHHLLLL";
begin
  g : for i in 0 to 2 generate
    u : entity work.drv port map (en(i), d(i), b);
  end generate;
  b <= pull;
  process
  begin
    for k in 0 to 7 loop
      en <= std_logic_vector(to_unsigned(k, 3));
      wait for 1 ns;
      report "en=" & to_string(en) & " bus=" & to_string(b) & " hex=" & to_hstring(b) & " x01=" & to_string(to_x01(b))
        & " int=" & integer'image(to_integer(unsigned(to_x01(b)))) & " isx=" & boolean'image(is_x(b));
    end loop;
    pull <= (others => 'Z');
    d(2) <= "UUUUWWWW";
    for k in 0 to 7 loop
      en <= std_logic_vector(to_unsigned(k, 3));
      wait for 1 ns;
      report "en=" & to_string(en) & " bus=" & to_string(b) & " parity=" & to_string(xor b) & " all=" & to_string(and b);
    end loop;
    wait;
  end process;
end;
