library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package stream_pkg is
  type stream_t is record
    data : std_logic_vector;
    keep : std_logic_vector;
    last : std_logic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;
entity reg_slice is
  port (clk : in std_logic; i : in stream_t; o : out stream_t; width : out natural);
end entity;
architecture rtl of reg_slice is
  signal r : i'subtype;
begin
  width <= i.data'length * 100 + i.keep'length;
  process (clk)
    variable tmp : o'subtype;
  begin
    if rising_edge(clk) then
      tmp := i;
      tmp.data := std_logic_vector(unsigned(i.data) + 1);
      r <= tmp;
    end if;
  end process;
  o <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal a_in, a_out : stream_t(data(15 downto 0), keep(1 downto 0));
  signal b_in, b_out : stream_t(data(7 downto 0), keep(0 downto 0));
  signal wa, wb : natural;
  signal vec : std_logic_vector(11 downto 4);
begin
  clk <= not clk after 5 ns when now < 60 ns;
  ua : entity work.reg_slice port map (clk, a_in, a_out, wa);
  ub : entity work.reg_slice port map (clk => clk, i => b_in, o => b_out, width => wb);
  process
    variable copy : vec'subtype;
    variable el : vec'element;
    variable arr : a_in.data'subtype;
    variable rec : b_in'subtype;
  begin
    copy := x"A5";
    el := copy(copy'left);
    arr := (others => '1');
    rec := (data => x"10", keep => "1", last => '0');
    report "copy " & to_string(copy) & " range " & integer'image(copy'left) & " downto " & integer'image(copy'right) &
           " el " & std_logic'image(el) & " arr " & to_hstring(arr) & " rec " & to_hstring(rec.data);
    for k in 1 to 3 loop
      a_in <= (data => std_logic_vector(to_unsigned(k * 1000, 16)), keep => "11", last => '0');
      if k = 3 then a_in.last <= '1'; end if;
      b_in <= (data => std_logic_vector(to_unsigned(k * 50, 8)), keep => "1", last => '0');
      wait until rising_edge(clk);
      wait for 1 ns;
      report "k " & integer'image(k) & " a " & to_hstring(a_out.data) & " last " & std_logic'image(a_out.last) &
             " widths " & integer'image(wa);
    end loop;
    wait;
  end process;
end architecture;
