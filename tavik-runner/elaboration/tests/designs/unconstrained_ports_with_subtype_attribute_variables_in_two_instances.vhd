library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity acc is
  port (clk : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
end entity;
architecture rtl of acc is
  signal sum : unsigned(q'range) := (others => '0');
begin
  process (clk)
    variable tmp : d'subtype;
    variable wide : unsigned(q'length downto 0);
  begin
    if rising_edge(clk) then
      tmp := d;
      wide := ('0' & sum) + resize(unsigned(tmp), q'length + 1);
      if wide(wide'high) then
        report "overflow in " & acc'path_name & " width " & integer'image(q'length);
      end if;
      sum <= wide(q'length - 1 downto 0);
    end if;
  end process;
  q <= std_logic_vector(sum);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal d4 : std_logic_vector(3 downto 0) := x"9";
  signal q6 : std_logic_vector(5 downto 0);
  signal d8 : std_logic_vector(0 to 7) := x"F0";
  signal q8 : std_logic_vector(7 downto 0);
begin
  u1 : entity work.acc port map (clk, d4, q6);
  u2 : entity work.acc port map (clk => clk, d => d8, q => q8);
  process
  begin
    for i in 1 to 10 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    end loop;
    report "q6 " & to_hstring(q6) & " q8 " & to_hstring(q8);
    wait;
  end process;
end;
