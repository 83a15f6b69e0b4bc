-- Ports of two-dimensional arrays, of unbounded records and of arrays of them, and individual association
-- of the elements of an unbounded record formal.
library ieee; use ieee.std_logic_1164.all;
package tp is
  type m2 is array (natural range <>, natural range <>) of std_logic;
  type rec is record a : std_logic; v : std_logic_vector; end record;
  type recs is array (natural range <>) of rec;
end;
library ieee; use ieee.std_logic_1164.all; use work.tp.all;
entity sub is
  port (mi : in m2; ri : in rec; o : out std_logic_vector; ra : in recs);
end;
architecture a of sub is begin
  o <= (mi(1, 0), ri.v(0), ra(1).a);
end;
library ieee; use ieee.std_logic_1164.all; use work.tp.all;
entity tb is end;
architecture a of tb is
  signal m : m2(0 to 1, 0 to 1) := ("01", "10");
  signal r : rec(v(1 downto 0)) := ('1', "01");
  signal o : std_logic_vector(2 downto 0);
  signal ra : recs(0 to 1)(v(0 downto 0)) := (('0', "1"), ('1', "0"));
  signal q : std_logic := '1';
  signal bv : std_logic_vector(1 downto 0) := "10";
begin
  u: entity work.sub port map (mi => m, ri.a => q, ri.v => bv, o => o, ra => ra);
  process begin
    wait for 1 ns;
    report to_string(o);
    m(1, 0) <= '0';
    wait for 1 ns;
    report to_string(o) & std_logic'image(m(1, 0));
    wait;
  end process;
end;
