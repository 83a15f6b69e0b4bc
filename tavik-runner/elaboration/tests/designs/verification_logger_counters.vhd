-- A logging package: a shared logger of protected type with level counters and a threshold, padded and
-- hexadecimal formatting helpers, checks that log through it, path and instance names in messages, and
-- std.env.stop with the error count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package log_pkg is
  type log_level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_count_t is array (log_level_t) of natural;

  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure set_threshold(lvl : log_level_t);
    procedure log(lvl : log_level_t; msg : string);
    impure function count(lvl : log_level_t) return natural;
    impure function errors return natural;
    impure function summary return string;
  end protected logger_t;

  shared variable logger : logger_t;

  function hex(v : std_logic_vector) return string;
  function pad_left(s : string; width : positive; fill : character := ' ') return string;
  function pad_right(s : string; width : positive; fill : character := ' ') return string;
  procedure info(msg : string);
  procedure warning(msg : string);
  procedure error(msg : string);
  procedure debug(msg : string);
  procedure check_equal(got, expected : integer; msg : string);
  procedure check_equal(got, expected : std_logic_vector; msg : string);
  procedure check(cond : boolean; msg : string);
  procedure end_test;
end package log_pkg;

package body log_pkg is
  type name_ptr is access string;

  type logger_t is protected body
    variable name_v : name_ptr := new string'("default");
    variable threshold : log_level_t := INFO;
    variable counts : level_count_t := (others => 0);

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure set_threshold(lvl : log_level_t) is
    begin
      threshold := lvl;
    end procedure;

    procedure log(lvl : log_level_t; msg : string) is
    begin
      counts(lvl) := counts(lvl) + 1;
      if lvl >= threshold then
        report pad_right(to_string(lvl), 8) & "| " & name_v.all & " | " & msg severity note;
      end if;
    end procedure;

    impure function count(lvl : log_level_t) return natural is
    begin
      return counts(lvl);
    end function;

    impure function errors return natural is
    begin
      return counts(ERROR) + counts(FAILURE);
    end function;

    impure function summary return string is
      variable r : string(1 to 0);
    begin
      return "debug=" & integer'image(counts(DEBUG)) & " info=" & integer'image(counts(INFO))
        & " warning=" & to_string(counts(WARNING)) & " error=" & to_string(counts(ERROR)) & r;
    end function;
  end protected body logger_t;

  function hex(v : std_logic_vector) return string is
    constant n : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(n * 4 - 1 downto 0) := (others => '0');
    variable r : string(1 to n);
    variable nib : std_logic_vector(3 downto 0);
    constant digits : string(1 to 16) := "0123456789ABCDEF";
  begin
    padded(v'length - 1 downto 0) := v;
    for i in 0 to n - 1 loop
      nib := padded(i * 4 + 3 downto i * 4);
      if is_x(nib) then
        r(n - i) := 'X';
      else
        r(n - i) := digits(to_integer(unsigned(nib)) + 1);
      end if;
    end loop;
    return r;
  end function;

  function pad_left(s : string; width : positive; fill : character := ' ') return string is
    variable r : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    r(width - s'length + 1 to width) := s;
    return r;
  end function;

  function pad_right(s : string; width : positive; fill : character := ' ') return string is
    variable r : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    r(1 to s'length) := s;
    return r;
  end function;

  procedure info(msg : string) is
  begin
    logger.log(INFO, msg);
  end procedure;

  procedure warning(msg : string) is
  begin
    logger.log(WARNING, msg);
  end procedure;

  procedure error(msg : string) is
  begin
    logger.log(ERROR, msg);
  end procedure;

  procedure debug(msg : string) is
  begin
    logger.log(DEBUG, msg);
  end procedure;

  procedure check_equal(got, expected : integer; msg : string) is
  begin
    if got /= expected then
      error(msg & ": got " & integer'image(got) & ", expected " & integer'image(expected));
    else
      debug(msg & " ok");
    end if;
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string) is
  begin
    if got /= expected then
      error(msg & ": got 0x" & hex(got) & ", expected 0x" & hex(expected));
    end if;
  end procedure;

  procedure check(cond : boolean; msg : string) is
  begin
    if not cond then
      error(msg);
    end if;
  end procedure;

  procedure end_test is
  begin
    report "summary: " & logger.summary;
    if logger.errors = 0 then
      report "PASSED" severity note;
    else
      report "FAILED with " & integer'image(logger.errors) & " errors" severity note;
    end if;
    std.env.stop(logger.errors);
  end procedure;
end package body log_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 8);
  port (clk, rst, en : in std_logic; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of counter is
  signal cnt : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0');
      elsif en = '1' then
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
  q <= std_logic_vector(cnt);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal q : std_logic_vector(11 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.counter generic map (WIDTH => 12) port map (clk, rst, en, q);

  stim : process
    variable expected : natural := 0;
  begin
    logger.set_name("tb.stim");
    info("starting in " & stim'path_name);
    info("instance " & tb'instance_name);
    info("dut q is " & q'path_name);
    logger.set_threshold(DEBUG);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    en <= '1';
    for i in 1 to 20 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      expected := i;
      check_equal(to_integer(unsigned(q)), expected, "count " & pad_left(integer'image(i), 3, '0'));
    end loop;
    logger.set_threshold(INFO);
    check_equal(q, x"014", "hex check");
    check_equal(q, x"0FF", "deliberate mismatch");
    warning("value is 0x" & hex(q) & " at " & to_string(now, ns));
    check(q(0) = '1', "bit 0 set");
    info("levels: " & to_string(DEBUG) & "," & log_level_t'image(FAILURE) & "," & log_level_t'image(log_level_t'value("warning")));
    info("pad [" & pad_left("ab", 5) & "][" & pad_right("cd", 5, '.') & "][" & pad_left("toolong", 3) & "]");
    info("hex of 5 bits " & hex("10110") & " with X " & hex("01X01010"));
    info("name now " & logger.get_name);
    done <= true;
    en <= '0';
    wait for 20 ns;
    end_test;
    wait;
  end process;
end architecture;
