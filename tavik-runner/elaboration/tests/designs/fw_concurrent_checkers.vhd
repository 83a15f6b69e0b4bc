-- A library of concurrent checkers: procedures with signal parameters that run as concurrent
-- procedure calls (one-hot, no unknowns, stable while valid, handshake within N cycles), sharing a
-- protected failure counter that the bench reads to set the exit status with std.env.finish.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package checkers_pkg is
  type tally_t is protected
    procedure fail(checker, msg : string);
    procedure pass;
    impure function failures return natural;
    impure function passes return natural;
  end protected;
  shared variable tally : tally_t;

  procedure check_one_hot(signal clk : in std_logic; signal v : in std_logic_vector; name : string := "one_hot");
  procedure check_no_x(signal clk : in std_logic; signal v : in std_logic_vector; name : string := "no_x");
  procedure check_stable(signal clk, valid, ready : in std_logic; signal data : in std_logic_vector;
                         name : string := "stable");
  procedure check_handshake(signal clk, req, ack : in std_logic; max_cycles : positive; name : string := "handshake");
end package;

package body checkers_pkg is
  type tally_t is protected body
    variable fails, oks : natural := 0;
    procedure fail(checker, msg : string) is
      variable l : line;
    begin
      fails := fails + 1;
      write(l, time'image(now) & " [" & checker & "] " & msg);
      writeline(output, l);
    end procedure;
    procedure pass is
    begin
      oks := oks + 1;
    end procedure;
    impure function failures return natural is
    begin
      return fails;
    end function;
    impure function passes return natural is
    begin
      return oks;
    end function;
  end protected body;

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  procedure check_one_hot(signal clk : in std_logic; signal v : in std_logic_vector; name : string := "one_hot") is
  begin
    loop
      wait until rising_edge(clk);
      if ones(v) /= 1 then
        tally.fail(name, to_string(v) & " has " & integer'image(ones(v)) & " bits set");
      else
        tally.pass;
      end if;
    end loop;
  end procedure;

  procedure check_no_x(signal clk : in std_logic; signal v : in std_logic_vector; name : string := "no_x") is
  begin
    loop
      wait until rising_edge(clk);
      if is_x(v) then
        tally.fail(name, "unknown in " & to_string(v));
      end if;
    end loop;
  end procedure;

  procedure check_stable(signal clk, valid, ready : in std_logic; signal data : in std_logic_vector;
                         name : string := "stable") is
    variable held : std_logic_vector(data'range);
    variable waiting : boolean := false;
  begin
    loop
      wait until rising_edge(clk);
      if waiting and data /= held then
        tally.fail(name, "data changed from " & to_hstring(held) & " to " & to_hstring(data) & " before ready");
      end if;
      waiting := valid = '1' and ready = '0';
      held := data;
    end loop;
  end procedure;

  procedure check_handshake(signal clk, req, ack : in std_logic; max_cycles : positive; name : string := "handshake") is
    variable cycles : natural;
  begin
    loop
      wait until rising_edge(clk) and req = '1';
      cycles := 0;
      while ack /= '1' loop
        wait until rising_edge(clk);
        cycles := cycles + 1;
        if cycles = max_cycles then
          tally.fail(name, "no ack within " & integer'image(max_cycles) & " cycles");
          exit;
        end if;
      end loop;
      wait until rising_edge(clk) and req = '0';
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.checkers_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal state : std_logic_vector(3 downto 0) := "0001";
  signal valid, ready, req, ack : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  check_one_hot(clk, state, "fsm state");
  check_no_x(clk, data);
  check_stable(clk, valid, ready, data, name => "stream");
  hs : check_handshake(clk, req, ack, 3);

  bench : process
    procedure cycle(n : positive := 1) is
    begin
      for i in 1 to n loop
        wait until falling_edge(clk);
      end loop;
    end procedure;
  begin
    cycle;
    state <= "0010";
    cycle;
    state <= "0110";
    cycle;
    state <= "0100";
    data <= x"3C";
    valid <= '1';
    cycle(2);
    data <= x"3D";
    cycle;
    ready <= '1';
    cycle;
    valid <= '0';
    ready <= '0';
    data <= "0101XX00";
    cycle;
    data <= x"00";
    req <= '1';
    cycle(2);
    ack <= '1';
    cycle;
    req <= '0';
    ack <= '0';
    cycle;
    req <= '1';
    cycle(5);
    req <= '0';
    cycle(2);
    report "checks passed " & integer'image(tally.passes) & ", failed " & integer'image(tally.failures);
    running <= false;
    std.env.finish(tally.failures);
    wait;
  end process;
end architecture;
