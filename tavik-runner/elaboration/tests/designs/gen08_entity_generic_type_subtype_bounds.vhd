library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc is
  generic (type word_t; function add (a, b : word_t) return word_t; function img (w : word_t) return string; zero : word_t);
  port (clk : in std_logic; inc : in word_t; total : buffer word_t := zero);
end entity;
architecture a of acc is
begin
  total <= add(total, inc) when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  subtype u6 is unsigned(5 downto 0);
  subtype nib is std_logic_vector(3 downto 0);
  function add6 (a, b : u6) return u6 is begin return a + b; end function;
  function addn (a, b : nib) return nib is begin return std_logic_vector(unsigned(a) + unsigned(b)); end function;
  function u6img (w : u6) return string is begin return integer'image(to_integer(w)); end function;
  function nimg (w : nib) return string is begin return to_hstring(w); end function;
  function iadd (a, b : integer) return integer is begin return a + b; end function;
  signal clk : std_logic := '0';
  signal tu : u6;
  signal tn : nib;
  signal ti : integer;
begin
  uu : entity work.acc generic map (word_t => u6, add => add6, img => u6img, zero => "000000") port map (clk, to_unsigned(25, 6), tu);
  un : entity work.acc generic map (word_t => nib, add => addn, img => nimg, zero => x"0") port map (clk, x"7", tn);
  ui : entity work.acc generic map (word_t => integer, add => iadd, img => integer'image, zero => 100) port map (clk, -3, ti);
  process begin
    for i in 1 to 3 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    end loop;
    report integer'image(to_integer(tu)) & " " & to_hstring(tn) & " " & integer'image(ti);
    assert tu = 11 and tn = x"5" and ti = 91 severity failure;
    wait;
  end process;
end architecture;
