-- Several peripheral instances raise interrupts on one wired-or line: a resolved signal declared in a
-- package, pulled down with 'L' by the bench and driven '1' or 'Z' by each instance's process directly.
-- The same package holds a shared variable of a protected scoreboard that every instance reports into.
-- The handler waits for a rising line, so a request raised while the line is still high from another
-- goes unserved: the watchdog wait ends the run with the number of pending requests as its status.
library ieee;
use ieee.std_logic_1164.all;

package irq_pkg is
  type tally is protected
    procedure raise(source : natural);
    procedure serve(source : natural);
    impure function pending return natural;
    impure function raised(source : natural) return natural;
  end protected;
  shared variable board : tally;
  signal irq : std_logic := 'Z';
  signal ack_id : integer := -1;
end package;

package body irq_pkg is
  type tally is protected body
    type counts is array (0 to 7) of natural;
    variable up, done : counts := (others => 0);
    procedure raise(source : natural) is
    begin
      up(source) := up(source) + 1;
    end procedure;
    procedure serve(source : natural) is
    begin
      done(source) := done(source) + 1;
    end procedure;
    impure function pending return natural is
      variable n : natural := 0;
    begin
      for k in counts'range loop
        n := n + up(k) - done(k);
      end loop;
      return n;
    end function;
    impure function raised(source : natural) return natural is
    begin
      return up(source);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.irq_pkg.all;

entity peripheral is
  generic (ID : natural; PERIOD : time; COUNT : positive);
  port (status : out std_logic_vector(7 downto 0));
end entity;

architecture model of peripheral is
begin
  process
  begin
    irq <= 'Z';
    status <= (others => '0');
    for k in 1 to COUNT loop
      wait for PERIOD;
      board.raise(ID);
      status(ID) <= '1';
      irq <= '1';
      wait until ack_id = ID for 100 ns;
      assert ack_id = ID report "peripheral " & integer'image(ID) & " not served" severity error;
      status(ID) <= '0';
      irq <= 'Z';
      wait until ack_id /= ID;
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.irq_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type status_array is array (0 to 2) of std_logic_vector(7 downto 0);
  signal status : status_array;
  signal served : natural := 0;
begin
  irq <= 'L';

  p0 : entity work.peripheral generic map (ID => 0, PERIOD => 30 ns, COUNT => 3) port map (status(0));
  p1 : entity work.peripheral generic map (ID => 1, PERIOD => 45 ns, COUNT => 2) port map (status(1));
  p2 : entity work.peripheral generic map (ID => 2, PERIOD => 30 ns, COUNT => 2) port map (status(2));

  handler : process
    variable all_status : std_logic_vector(7 downto 0);
    variable n : natural := 0;
  begin
    wait until irq = '1' for 500 ns;
    if irq /= '1' then
      report "handler idle at " & time'image(now) & ": served " & integer'image(n) & ", pending "
        & integer'image(board.pending) & ", raised " & integer'image(board.raised(0)) & "/"
        & integer'image(board.raised(1)) & "/" & integer'image(board.raised(2)) & ", line "
        & std_logic'image(irq);
      std.env.stop(board.pending);
    end if;
    wait for 5 ns;
    all_status := status(0) or status(1) or status(2);
    for id in 0 to 7 loop
      if all_status(id) = '1' then
        ack_id <= id;
        board.serve(id);
        n := n + 1;
        wait for 2 ns;
        ack_id <= -1;
        wait for 1 ns;
        report "served " & integer'image(id) & " at " & time'image(now) & ", line " & std_logic'image(irq);
      end if;
    end loop;
  end process;
end architecture;
