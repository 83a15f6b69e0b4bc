-- Array attributes of unconstrained ports (whole, record fields, elements of arrays of records) in
-- the constants and signal subtypes of the architecture, computed while it elaborates.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type rec is record
    data : std_logic_vector;
  end record;
  type rec_array is array (natural range <>) of rec;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity e is
  port (v : in std_logic_vector; r : in rec; ra : in rec_array);
end entity;
architecture a of e is
  constant L1 : natural := v'length;
  constant L2 : natural := r.data'length;
  constant L3 : natural := ra(ra'left).data'length;
  constant H : integer := ra'high;
  signal local : std_logic_vector(v'range);
  signal copy : rec(data(r.data'range));
  signal s2 : std_logic_vector(L1 + L2 - 1 downto 0);
  constant AS : boolean := s2'ascending;
begin
  process begin
    report integer'image(L1) & " " & integer'image(L2) & " " & integer'image(L3) & " " & integer'image(H)
      & " " & integer'image(local'left) & " " & integer'image(copy.data'low) & " " & boolean'image(AS)
      & " " & integer'image(local'subtype'length);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end;
architecture s of tb is
  signal x : std_logic_vector(7 downto 0);
  signal y : rec(data(3 downto 0));
  signal z : rec_array(2 to 5)(data(1 to 6));
begin
  u : entity work.e port map (x, y, z);
end;
