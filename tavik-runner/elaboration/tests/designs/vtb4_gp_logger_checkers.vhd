-- A generic logging package (a prefix, a verbosity limit and a shared protected counter of messages per
-- level) instantiated twice at library level, and checker entities that take a log instance as a formal
-- package and report through it while watching a counter signal; the test bench prints each log's totals.
package log_pkg is
  generic (prefix : string; verbosity : natural);
  type level_t is (debug, info, warn);
  type counts_t is array (level_t) of natural;
  type log_t is protected
    procedure note(level : level_t; text : string);
    impure function counts return counts_t;
  end protected;
  shared variable log : log_t;
end package;

package body log_pkg is
  type log_t is protected body
    variable seen : counts_t := (others => 0);
    procedure note(level : level_t; text : string) is
    begin
      seen(level) := seen(level) + 1;
      if level_t'pos(level) >= verbosity then
        report prefix & " " & level_t'image(level) & ": " & text;
      end if;
    end procedure;
    impure function counts return counts_t is
    begin
      return seen;
    end function;
  end protected body;
end package body;

entity checker is
  generic (package lg is new work.log_pkg generic map (<>); limit : natural);
  port (value : in natural);
end entity;

architecture a of checker is
begin
  process (value)
  begin
    if value > limit then
      lg.log.note(lg.warn, "value " & integer'image(value) & " above " & integer'image(limit));
    elsif value = limit then
      lg.log.note(lg.info, "value at limit");
    else
      lg.log.note(lg.debug, "value " & integer'image(value));
    end if;
  end process;
end architecture;

package quiet is new work.log_pkg generic map (prefix => "[quiet]", verbosity => 2);
package loud is new work.log_pkg generic map (prefix => "[loud]", verbosity => 0);

entity tb is
end entity;

architecture sim of tb is
  signal count : natural := 0;
begin
  count <= count + 1 after 10 ns when count < 4;
  c1 : entity work.checker generic map (lg => work.quiet, limit => 2) port map (count);
  c2 : entity work.checker generic map (lg => work.loud, limit => 3) port map (count);

  process
    use work.quiet.all;
    variable q : counts_t;
    variable l : work.loud.counts_t;
  begin
    wait for 100 ns;
    q := work.quiet.log.counts;
    l := work.loud.log.counts;
    report "quiet " & integer'image(q(debug)) & " " & integer'image(q(info)) & " " & integer'image(q(warn));
    report "loud " & integer'image(l(work.loud.debug)) & " " & integer'image(l(work.loud.info)) & " " &
           integer'image(l(work.loud.warn));
    wait;
  end process;
end architecture;
