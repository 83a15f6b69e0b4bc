-- An array-of-records port associated field by field and bit by bit, outputs split across slices of one vector.
library ieee; use ieee.std_logic_1164.all;
package p is
  type pair is record a : std_logic; b : std_logic_vector(1 downto 0); end record;
  type pairs is array (natural range <>) of pair;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity e is port (pi : in pairs(0 to 1); po : out pairs(0 to 1)); end;
architecture a of e is begin
  po(0) <= pi(1); po(1) <= pi(0);
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal a0, a1 : std_logic := '0'; signal b0, b1 : std_logic_vector(1 downto 0) := "00";
  signal oa0, oa1 : std_logic; signal ob : std_logic_vector(3 downto 0);
begin
  u : entity work.e port map (pi(0).a => a0, pi(0).b => b0, pi(1).a => a1, pi(1).b(1) => b1(0), pi(1).b(0) => b1(1),
                              po(0).a => oa0, po(1).a => oa1, po(0).b => ob(3 downto 2), po(1).b => ob(1 downto 0));
  process begin
    a1 <= '1'; b1 <= "01"; b0 <= "11"; wait for 1 ns;
    report "oa0=" & std_logic'image(oa0) & " oa1=" & std_logic'image(oa1) & " ob=" & to_string(ob);
    wait;
  end process;
end;
