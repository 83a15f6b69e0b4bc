library ieee;
use ieee.std_logic_1164.all;

package logger_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type counts_t is array (level_t) of natural;
  procedure log(lvl : level_t; msg : string);
  procedure set_stop_level(lvl : level_t);
  impure function count_of(lvl : level_t) return natural;
  procedure summary;
end package;

package body logger_pkg is
  type state_t is protected
    procedure bump(lvl : level_t);
    impure function get(lvl : level_t) return natural;
    procedure set_stop(lvl : level_t);
    impure function stop_at return level_t;
  end protected;
  type state_t is protected body
    variable counts : counts_t := (others => 0);
    variable stop_lvl : level_t := FAILURE;
    procedure bump(lvl : level_t) is begin counts(lvl) := counts(lvl) + 1; end procedure;
    impure function get(lvl : level_t) return natural is begin return counts(lvl); end function;
    procedure set_stop(lvl : level_t) is begin stop_lvl := lvl; end procedure;
    impure function stop_at return level_t is begin return stop_lvl; end function;
  end protected body;
  shared variable st : state_t;

  procedure log(lvl : level_t; msg : string) is
    constant tag : string := "[" & level_t'image(lvl) & "]";
  begin
    st.bump(lvl);
    report tag & " " & msg severity note;
    if lvl >= st.stop_at then
      summary;
      std.env.stop(level_t'pos(lvl));
    end if;
  end procedure;
  procedure set_stop_level(lvl : level_t) is begin st.set_stop(lvl); end procedure;
  impure function count_of(lvl : level_t) return natural is begin return st.get(lvl); end function;
  procedure summary is
  begin
    for l in level_t loop
      report "count " & level_t'image(l) & " = " & integer'image(st.get(l));
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.logger_pkg.all;

entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : natural := 0;
begin
  clk <= not clk after 5 ns;
  process (clk) begin
    if rising_edge(clk) then cnt <= cnt + 1; end if;
  end process;
  process
  begin
    set_stop_level(ERROR);
    log(INFO, "start");
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      if cnt mod 2 = 1 then
        log(WARNING, "odd count " & integer'image(cnt) & " at " & time'image(now));
      else
        log(DEBUG, "even count " & integer'image(cnt));
      end if;
    end loop;
    assert count_of(WARNING) = 3 report "bad warning count" severity failure;
    log(ERROR, "final error triggers stop");
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
