-- A generic package passed to entities as a generic: word-size-independent adders.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package word_pkg is
  generic (WIDTH : positive; SIGNED_MODE : boolean := false);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  constant ZERO : word_t := (others => '0');
  function add (a, b : word_t) return word_t;
end package;
package body word_pkg is
  function add (a, b : word_t) return word_t is
  begin
    if SIGNED_MODE then
      return std_logic_vector(signed(a) + signed(b));
    end if;
    return std_logic_vector(unsigned(a) + unsigned(b));
  end function;
end package body;

package word16_pkg is new work.word_pkg generic map (WIDTH => 16);

library ieee; use ieee.std_logic_1164.all;
entity adder_gp is
  generic (package words is new work.word_pkg generic map (<>));
  port (a, b : in words.word_t; s : out words.word_t);
end entity;
architecture rtl of adder_gp is
  use words.all;
begin
  s <= add(a, b) when a /= ZERO else b;
end architecture;

library ieee; use ieee.std_logic_1164.all;
entity adder_gp_top is
  port (a, b : in std_logic_vector(15 downto 0); s : out std_logic_vector(15 downto 0));
end entity;
architecture rtl of adder_gp_top is
  package word8_local is new work.word_pkg generic map (WIDTH => 8, SIGNED_MODE => true);
  signal s8 : word8_local.word_t;
begin
  u16 : entity work.adder_gp
    generic map (words => work.word16_pkg)
    port map (a => a, b => b, s => s);
  u8 : entity work.adder_gp
    generic map (words => word8_local)
    port map (a => a(7 downto 0), b => b(7 downto 0), s => s8);
end architecture;
