-- A generic package whose body the library does not hold, instantiated in the library and in an
-- architecture with an actual that reads the entity's generic: calling its procedure names the package.
package log_pkg is
  generic (LEVEL : positive);
  procedure emit(msg : string);
end package;

package quiet_log is new work.log_pkg generic map (LEVEL => 4);

entity worker is
  generic (ID : natural);
end entity;

architecture a of worker is
  package local_log is new work.log_pkg generic map (LEVEL => ID + 1);
  use local_log.all;
begin
  process
  begin
    emit("started");
    wait;
  end process;
end architecture;

use work.quiet_log.all;
entity tb is
end entity;

architecture sim of tb is
begin
  u : entity work.worker generic map (ID => 1);
end architecture;
