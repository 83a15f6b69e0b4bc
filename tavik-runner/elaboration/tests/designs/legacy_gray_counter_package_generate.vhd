-- A package of conversion functions in the old style (bin2gray and
-- gray2bin over std_logic_vector with std_logic_arith), a generic Gray
-- counter instantiated over a for generate with positional maps, a falling
-- edge register written as clk'event and clk = '0', and not clk'stable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

package gray_pkg is
  function bin2gray(b : std_logic_vector) return std_logic_vector;
  function gray2bin(g : std_logic_vector) return std_logic_vector;
end gray_pkg;

package body gray_pkg is
  function bin2gray(b : std_logic_vector) return std_logic_vector is
    variable g : std_logic_vector(b'range);
  begin
    g(b'left) := b(b'left);
    for i in b'left - 1 downto b'right loop
      g(i) := b(i + 1) xor b(i);
    end loop;
    return g;
  end bin2gray;

  function gray2bin(g : std_logic_vector) return std_logic_vector is
    variable b : std_logic_vector(g'range);
  begin
    b(g'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end gray2bin;
end gray_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.gray_pkg.all;

entity gray_cnt is
  generic (N : integer := 4);
  port (clk, rst : in std_logic;
        gray : out std_logic_vector(N-1 downto 0));
end gray_cnt;

architecture rtl of gray_cnt is
  signal bin : std_logic_vector(N-1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      bin <= (others => '0');
    elsif clk'event and clk = '0' then
      bin <= bin + 1;
    end if;
  end process;
  gray <= bin2gray(bin);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use work.gray_pkg.all;

entity tb is
end tb;

architecture bench of tb is
  component gray_cnt
    generic (N : integer := 4);
    port (clk, rst : in std_logic;
          gray : out std_logic_vector(N-1 downto 0));
  end component;
  type bus_array is array (0 to 2) of std_logic_vector(5 downto 0);
  signal g : bus_array;
  signal clk, rst : std_logic := '1';
  signal edges : integer := 0;
begin
  gen : for i in 0 to 2 generate
    u : gray_cnt generic map (i + 4) port map (clk, rst, g(i)(i + 3 downto 0));
    g(i)(5 downto i + 4) <= (others => '0');
  end generate;

  count_edges : process (clk)
  begin
    if not clk'stable then
      edges <= edges + 1;
    end if;
  end process;

  process
    variable bits_changed : integer;
    variable prev : std_logic_vector(5 downto 0);
  begin
    wait for 1 ns;
    rst <= '0';
    prev := g(0);
    for i in 1 to 18 loop
      clk <= '0';
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      bits_changed := 0;
      for k in prev'range loop
        if prev(k) /= g(0)(k) then
          bits_changed := bits_changed + 1;
        end if;
      end loop;
      prev := g(0);
      if i mod 6 = 0 or bits_changed /= 1 then
        report "tick " & integer'image(i) & ": widths 4/5/6 count "
          & integer'image(conv_integer(unsigned(gray2bin(g(0)(3 downto 0))))) & "/"
          & integer'image(conv_integer(unsigned(gray2bin(g(1)(4 downto 0))))) & "/"
          & integer'image(conv_integer(unsigned(gray2bin(g(2))))) & ", bits changed "
          & integer'image(bits_changed);
      end if;
    end loop;
    report "edges seen " & integer'image(edges);
    wait;
  end process;
end bench;
