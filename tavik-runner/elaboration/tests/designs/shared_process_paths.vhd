-- Instances of one entity run one process function; each report, assertion and run-time error shows the
-- path of the instance that ran it, also from subprograms of the architecture and of a package.
package trace is
  procedure note(text : string);
end package;

package body trace is
  procedure note(text : string) is
  begin
    report "note " & text;
  end procedure;
end package body;

use work.trace.all;

entity stage is
  generic (id : natural := 0);
end entity;

architecture rtl of stage is
  type table is array (0 to 2) of natural;
  constant weights : table := (5, 6, 7);

  procedure tell(step : natural) is
  begin
    report "tell " & natural'image(step);
  end procedure;
begin
  process
    variable pick : natural;
  begin
    report "stage " & natural'image(id);
    tell(id);
    note(natural'image(id));
    assert id /= 2 report "stage two" severity warning;
    wait for 1 ns * (id / 2 + 1);
    pick := weights(id + 1);
    report "weight " & natural'image(pick);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  u0 : entity work.stage generic map (id => 0);
  u1 : entity work.stage generic map (id => 1);
  chain : for k in 2 to 2 generate
    u : entity work.stage generic map (id => k);
  end generate;
end architecture;
