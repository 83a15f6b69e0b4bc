-- numeric_std and math_real in RTL as designs write it: port widths computed from generics with
-- ceil(log2()), conversion functions in port maps, resize and to_unsigned in concurrent assignments,
-- a resolved unsigned bus with two tri-state drivers, and a pipelined multiply-accumulate.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity mac is
  generic (depth : positive := 10; width : positive := 6);
  port (
    clk : in std_logic;
    a, b : in signed(width - 1 downto 0);
    index : out natural range 0 to depth - 1;
    acc : out signed(2 * width + integer(ceil(log2(real(depth)))) - 1 downto 0));
end entity;
architecture rtl of mac is
  constant count_bits : natural := integer(ceil(log2(real(depth))));
  signal product : signed(2 * width - 1 downto 0) := (others => '0');
  signal total : signed(acc'range) := (others => '0');
  signal counter : unsigned(count_bits - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      product <= a * b;
      total <= total + resize(product, total'length);
      if counter = depth - 1 then
        counter <= (others => '0');
      else
        counter <= counter + 1;
      end if;
    end if;
  end process;
  acc <= total;
  index <= to_integer(counter);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  constant width : positive := 6;
  signal clk : std_logic := '0';
  signal step : integer := -20;
  signal x : std_logic_vector(width - 1 downto 0);
  signal acc : signed(2 * width + 3 downto 0);
  signal index : natural;
  signal bus_value : unsigned(3 downto 0);
  signal enable : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  x <= std_logic_vector(to_signed(step, width));
  dut : entity work.mac
    generic map (depth => 10, width => width)
    port map (
      clk => clk,
      a => signed(x),
      b => to_signed(3, width),
      index => index,
      acc => acc);
  -- two drivers of a resolved unsigned signal take turns
  bus_value <= to_unsigned(9, 4) when enable = '1' else (others => 'Z');
  bus_value <= "ZZZZ" when enable = '1' else resize(to_unsigned(step mod 16, 8), 4);

  stimulus : process
    variable sum : integer := 0;
  begin
    for i in 1 to 12 loop
      wait until falling_edge(clk);
      step <= step + 3;
      enable <= not enable;
    end loop;
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "acc " & integer'image(to_integer(acc)) & " " & to_string(acc) & " idx "
      & integer'image(index) & " len " & integer'image(acc'length);
    -- twelve steps, then the last one once more: the product register delays the sum by a cycle
    for i in 0 to 12 loop
      sum := sum + (-20 + 3 * minimum(i, 12)) * 3;
    end loop;
    assert to_integer(acc) = sum report "accumulated total differs: " & integer'image(sum) severity failure;
    running <= false;
    wait;
  end process;

  monitor : process (bus_value)
  begin
    report "bus " & to_string(bus_value) & " " & std_logic'image(enable);
  end process;
end architecture;
