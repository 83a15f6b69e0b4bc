-- A memory BIST engine running March C- (six elements: up w0; up r0 w1; up r1 w0; down r0 w1;
-- down r1 w0; up r0) over a synchronous RAM with fault injection generics: a stuck-at cell, a
-- transition fault and a coupling fault. The bench instantiates a clean RAM and three faulty ones
-- with `for generate` over a case table and checks that each fault is detected and located.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bist_pkg is
  type fault_kind_t is (NO_FAULT, STUCK_AT_0, STUCK_AT_1, TRANSITION_UP, COUPLING_INVERT);
  type march_op_t is (W0, W1, R0, R1);
  type op_list is array (natural range <>) of march_op_t;
  type element_t is record
    up : boolean;
    ops : op_list(0 to 1);
    count : positive range 1 to 2;
  end record;
  type march_t is array (natural range <>) of element_t;
  constant MARCH_C_MINUS : march_t := (
    (true, (W0, W0), 1), (true, (R0, W1), 2), (true, (R1, W0), 2),
    (false, (R0, W1), 2), (false, (R1, W0), 2), (true, (R0, R0), 1));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bist_pkg.all;

-- One-bit-wide RAM; the fault sits at FAULT_ADDR (coupling: a write to AGGRESSOR inverts the victim).
entity faulty_ram is
  generic (DEPTH : positive; FAULT : fault_kind_t; FAULT_ADDR, AGGRESSOR : natural);
  port (clk, we : in std_logic; addr : in natural range 0 to DEPTH - 1; din : in std_logic; dout : out std_logic);
end entity;

architecture model of faulty_ram is
  signal cells : std_logic_vector(0 to DEPTH - 1) := (others => '0');
begin
  process (clk)
    variable v : std_logic;
  begin
    if rising_edge(clk) then
      if we = '1' then
        v := din;
        if addr = FAULT_ADDR then
          case FAULT is
            when STUCK_AT_0 => v := '0';
            when STUCK_AT_1 => v := '1';
            when TRANSITION_UP =>
              if cells(addr) = '0' then v := '0'; end if;
            when NO_FAULT | COUPLING_INVERT => null;
          end case;
        end if;
        cells(addr) <= v;
        if FAULT = COUPLING_INVERT and addr = AGGRESSOR and din /= cells(addr) then
          cells(FAULT_ADDR) <= not cells(FAULT_ADDR);
        end if;
      end if;
      dout <= cells(addr);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bist_pkg.all;

entity march_bist is
  generic (DEPTH : positive; ALGORITHM : march_t);
  port (clk, start : in std_logic;
        we : out std_logic; addr : out natural range 0 to DEPTH - 1; din : out std_logic; dout : in std_logic;
        done, fail : out std_logic; fail_addr : out natural; fail_element : out natural);
end entity;

architecture rtl of march_bist is
begin
  -- A process with waits: one memory operation per cycle, a read compared one cycle later.
  engine : process
    variable a : integer;
    variable failed : boolean;
    variable el : element_t;
  begin
    done <= '0';
    fail <= '0';
    we <= '0';
    wait until rising_edge(clk) and start = '1';
    failed := false;
    elements : for e in ALGORITHM'range loop
      el := ALGORITHM(e);
      for step in 0 to DEPTH - 1 loop
        if el.up then a := step; else a := DEPTH - 1 - step; end if;
        for o in 0 to el.count - 1 loop
          addr <= a;
          case el.ops(o) is
            when W0 | W1 =>
              we <= '1';
              din <= '1' when el.ops(o) = W1 else '0';
              wait until rising_edge(clk);
              we <= '0';
            when R0 | R1 =>
              we <= '0';
              wait until rising_edge(clk);
              wait until falling_edge(clk);
              if (dout = '1') /= (el.ops(o) = R1) and not failed then
                failed := true;
                fail_addr <= a;
                fail_element <= e;
              end if;
              wait until rising_edge(clk);
          end case;
        end loop;
      end loop;
    end loop;
    fail <= '1' when failed else '0';
    done <= '1';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bist_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant DEPTH : positive := 16;
  type case_t is record
    fault : fault_kind_t;
    at, aggressor : natural;
    expect_fail : boolean;
  end record;
  type cases_t is array (natural range <>) of case_t;
  constant CASES : cases_t := (
    (NO_FAULT, 0, 0, false),
    (STUCK_AT_1, 5, 0, true),
    (STUCK_AT_0, 12, 0, true),
    (TRANSITION_UP, 9, 0, true),
    (COUPLING_INVERT, 3, 10, true));
  signal clk, start : std_logic := '0';
  signal all_done : std_logic_vector(CASES'range) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';
  start <= '1' after 12 ns;

  runs : for c in CASES'range generate
    signal we, din, dout, done, fail : std_logic;
    signal addr : natural range 0 to DEPTH - 1;
    signal fail_addr, fail_element : natural;
  begin
    ram : entity work.faulty_ram generic map (DEPTH, CASES(c).fault, CASES(c).at, CASES(c).aggressor)
      port map (clk, we, addr, din, dout);
    bist : entity work.march_bist generic map (DEPTH, MARCH_C_MINUS)
      port map (clk, start, we, addr, din, dout, done, fail, fail_addr, fail_element);

    check : process
    begin
      wait until done = '1';
      if fail = '1' then
        report fault_kind_t'image(CASES(c).fault) & ": failure at address " & integer'image(fail_addr)
               & " in march element " & integer'image(fail_element);
        assert fail_addr = CASES(c).at report "fault located at the wrong address" severity error;
      else
        report fault_kind_t'image(CASES(c).fault) & ": pass at " & time'image(now);
      end if;
      assert (fail = '1') = CASES(c).expect_fail report "detection differs from expectation" severity error;
      all_done(c) <= '1';
      wait;
    end process;
  end generate;

  stop <= all_done = (all_done'range => '1');
end architecture;
