-- Operators on known types inside units with a generic type: the generic type's own "=" and "/=" do not
-- make them ambiguous.
package pair_pkg is
  generic (type element_t; function image(x : element_t) return string);
  type pair_t is record
    first, second : element_t;
  end record;
  function same(p : pair_t) return boolean;
  function describe(p : pair_t; flag : bit) return string;
end package;

package body pair_pkg is
  function same(p : pair_t) return boolean is
  begin
    return p.first = p.second;
  end;
  function describe(p : pair_t; flag : bit) return string is
  begin
    if flag = '1' and not (p.first /= p.second) then
      return "same " & image(p.first);
    elsif flag /= '0' then
      return "differ " & image(p.first) & " " & image(p.second);
    end if;
    return "hidden";
  end;
end package body;

package int_images is
  function int_image(x : integer) return string;
end package;
package body int_images is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end;
end package body;

use work.int_images.all;
package int_pairs is new work.pair_pkg generic map (element_t => integer, image => int_image);

library ieee;
use ieee.std_logic_1164.all;
entity reg_gen is
  generic (type data_t; RESET_VAL : data_t);
  port (clk, rst : in std_logic; d : in data_t; q : out data_t);
end;
architecture rtl of reg_gen is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then q <= RESET_VAL; else q <= d; end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.int_pairs.all;
entity tb is end;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal di, qi : integer := 0;
  signal dv, qv : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when now < 50 ns;
  u1 : entity work.reg_gen generic map (data_t => integer, RESET_VAL => -1) port map (clk, rst, di, qi);
  u2 : entity work.reg_gen generic map (data_t => std_logic_vector(3 downto 0), RESET_VAL => "1010")
    port map (clk => clk, rst => rst, d => dv, q => qv);
  process
    variable p : pair_t := (3, 3);
  begin
    report describe(p, '1') & " " & boolean'image(same(p));
    p.second := 4;
    report describe(p, '1') & " " & boolean'image(same(p)) & " " & describe(p, '0');
    rst <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "reset: " & integer'image(qi) & " " & to_string(qv);
    rst <= '0';
    di <= 42; dv <= "0110";
    wait until rising_edge(clk);
    wait for 1 ns;
    report "run: " & integer'image(qi) & " " & to_string(qv);
    wait;
  end process;
end;
