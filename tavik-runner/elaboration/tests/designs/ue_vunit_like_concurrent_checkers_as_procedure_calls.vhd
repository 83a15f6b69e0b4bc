-- Concurrent checkers in the style of VUnit's check library: procedures with signal parameters called
-- as concurrent statements, each a process of its own, that watch a handshake FSM on every clock edge
-- (implication, one-hot, next-cycle response, stability while a window is open) and count failures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package checkers_pkg is
  type counter_t is protected
    procedure fail(msg : string);
    procedure pass;
    impure function failures return natural;
    impure function passes return natural;
  end protected;
  shared variable checker_stats : counter_t;

  procedure check_implication(signal clk, en : in std_logic; signal antecedent, consequent : in std_logic;
                              msg : string);
  procedure check_one_hot(signal clk, en : in std_logic; signal v : in std_logic_vector; msg : string);
  procedure check_next(signal clk, en : in std_logic; signal start : in std_logic; signal expr : in std_logic;
                       cycles : positive; msg : string);
  procedure check_stable(signal clk, en : in std_logic; signal window : in std_logic;
                         signal v : in std_logic_vector; msg : string);
end package;

package body checkers_pkg is
  type counter_t is protected body
    variable n_fail, n_pass : natural := 0;
    procedure fail(msg : string) is
    begin
      n_fail := n_fail + 1;
      report "check failed: " & msg severity error;
    end procedure;
    procedure pass is
    begin
      n_pass := n_pass + 1;
    end procedure;
    impure function failures return natural is
    begin
      return n_fail;
    end function;
    impure function passes return natural is
    begin
      return n_pass;
    end function;
  end protected body;

  procedure check_implication(signal clk, en : in std_logic; signal antecedent, consequent : in std_logic;
                              msg : string) is
  begin
    loop
      wait until rising_edge(clk);
      if en = '1' and antecedent = '1' then
        if consequent = '1' then
          checker_stats.pass;
        else
          checker_stats.fail(msg & " at " & time'image(now));
        end if;
      end if;
    end loop;
  end procedure;

  procedure check_one_hot(signal clk, en : in std_logic; signal v : in std_logic_vector; msg : string) is
    variable ones : natural;
  begin
    loop
      wait until rising_edge(clk);
      next when en /= '1';
      ones := 0;
      for i in v'range loop
        if v(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      if ones = 1 then
        checker_stats.pass;
      else
        checker_stats.fail(msg & ": " & to_string(v) & " at " & time'image(now));
      end if;
    end loop;
  end procedure;

  procedure check_next(signal clk, en : in std_logic; signal start : in std_logic; signal expr : in std_logic;
                       cycles : positive; msg : string) is
  begin
    loop
      wait until rising_edge(clk) and en = '1' and start = '1';
      for i in 1 to cycles loop
        wait until rising_edge(clk);
      end loop;
      if expr = '1' then
        checker_stats.pass;
      else
        checker_stats.fail(msg & " " & integer'image(cycles) & " cycles after the start, at " & time'image(now));
      end if;
    end loop;
  end procedure;

  procedure check_stable(signal clk, en : in std_logic; signal window : in std_logic;
                         signal v : in std_logic_vector; msg : string) is
    variable held : std_logic_vector(v'range);
  begin
    loop
      wait until rising_edge(clk) and en = '1' and window = '1';
      held := v;
      loop
        wait until rising_edge(clk);
        exit when window /= '1';
        if v /= held then
          checker_stats.fail(msg & ": " & to_hstring(held) & " became " & to_hstring(v) & " at " & time'image(now));
          held := v;
        end if;
      end loop;
      checker_stats.pass;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.checkers_pkg.all;

entity tb is
end entity;

architecture test of tb is
  type state_t is (S_IDLE, S_REQ, S_BUSY, S_DONE);
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal running : boolean := true;
  signal state : state_t := S_IDLE;
  signal onehot : std_logic_vector(3 downto 0);
  signal req, gnt, busy_s : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal glitch_at : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  onehot <= std_logic_vector(shift_left(to_unsigned(1, 4), state_t'pos(state)));
  busy_s <= '1' when state = S_BUSY else '0';

  fsm : process (clk)
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      count := count + 1;
      case state is
        when S_IDLE => if req = '1' then state <= S_REQ; end if;
        when S_REQ => state <= S_BUSY;
        when S_BUSY => if count mod 4 = 0 then state <= S_DONE; end if;
        when S_DONE => state <= S_IDLE;
      end case;
      gnt <= '1' when state = S_REQ else '0';
    end if;
  end process;

  -- the checkers, one concurrent call each
  implication : check_implication(clk, en, busy_s, req, "busy without a request");
  hot : check_one_hot(clk, en, onehot, "state vector not one-hot");
  grant : check_next(clk, en, gnt, busy_s, 1, "no busy cycle after the grant");
  stable : check_stable(clk, en, busy_s, data, "data moved while busy");

  stimulus : process
  begin
    en <= '1';
    for round in 1 to 4 loop
      req <= '1';
      data <= std_logic_vector(to_unsigned(round * 17, 8));
      wait until state = S_BUSY;
      if round = 3 then
        -- a data change inside the busy window, and a request dropped while busy
        wait until rising_edge(clk);
        data <= x"ee";
        req <= '0';
      end if;
      wait until state = S_DONE;
      req <= '0';
      wait until state = S_IDLE;
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait until rising_edge(clk);
    report "checks passed " & integer'image(checker_stats.passes) & ", failed " &
           integer'image(checker_stats.failures);
    running <= false;
    wait;
  end process;
end architecture;
