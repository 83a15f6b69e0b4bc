-- Sequential restoring divider and integer square root sharing a start/done handshake, written in the
-- two-process style with a record of registers and a default-assigned next state.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity divider is
  generic (W : positive := 16);
  port (clk, rst, start : in std_logic; dividend, divisor : in unsigned(W - 1 downto 0);
        quotient, remainder : out unsigned(W - 1 downto 0); done, div_by_zero : out std_logic);
end entity;

architecture rtl of divider is
  type phase_t is (IDLE, RUN, FINISH);
  type regs_t is record
    phase : phase_t;
    q, r, d : unsigned(W - 1 downto 0);
    step : natural range 0 to W;
    dz : std_logic;
  end record;
  constant RESET_REGS : regs_t := (IDLE, (others => '0'), (others => '0'), (others => '0'), 0, '0');
  signal cur, nxt : regs_t := RESET_REGS;
begin
  quotient <= cur.q;
  remainder <= cur.r;
  done <= '1' when cur.phase = FINISH else '0';
  div_by_zero <= cur.dz;

  comb : process (all)
    variable v : regs_t;
    variable trial : unsigned(W downto 0);
  begin
    v := cur;
    case cur.phase is
      when IDLE =>
        if start = '1' then
          v.q := dividend; v.r := (others => '0'); v.d := divisor; v.step := W;
          v.dz := '0';
          if divisor = 0 then v.dz := '1'; end if;
          v.phase := RUN;
        end if;
      when RUN =>
        trial := (cur.r & cur.q(W - 1)) - ('0' & cur.d);
        if trial(W) = '0' then
          v.r := trial(W - 1 downto 0);
          v.q := cur.q(W - 2 downto 0) & '1';
        else
          v.r := cur.r(W - 2 downto 0) & cur.q(W - 1);
          v.q := cur.q(W - 2 downto 0) & '0';
        end if;
        v.step := cur.step - 1;
        if cur.step = 1 then v.phase := FINISH; end if;
      when FINISH =>
        v.phase := IDLE;
    end case;
    nxt <= v;
  end process;

  seq : process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then cur <= RESET_REGS; else cur <= nxt; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity isqrt is
  generic (W : positive := 16);
  port (clk, start : in std_logic; x : in unsigned(W - 1 downto 0); root : out unsigned(W / 2 - 1 downto 0);
        done : out std_logic);
end entity;

architecture rtl of isqrt is
begin
  process (clk)
    variable rem_v, op : unsigned(W - 1 downto 0);
    variable res, bitv : unsigned(W - 1 downto 0);
    variable busy : boolean := false;
  begin
    if rising_edge(clk) then
      done <= '0';
      if not busy and start = '1' then
        op := x; res := (others => '0');
        bitv := (others => '0'); bitv(W - 2) := '1';
        busy := true;
      elsif busy then
        if bitv /= 0 then
          if op >= res + bitv then
            op := op - (res + bitv);
            res := shift_right(res, 1) + bitv;
          else
            res := shift_right(res, 1);
          end if;
          bitv := shift_right(bitv, 2);
        else
          root <= res(W / 2 - 1 downto 0);
          done <= '1';
          busy := false;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start : std_logic := '0';
  signal a, b, q, r : unsigned(15 downto 0) := (others => '0');
  signal root : unsigned(7 downto 0);
  signal done, dz, sq_done : std_logic;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  div : entity work.divider port map (clk, rst, start, a, b, q, r, done, dz);
  sq : entity work.isqrt port map (clk, start, a, root, sq_done);

  process
    type pair_t is record
      n, d : natural;
    end record;
    type pairs_t is array (natural range <>) of pair_t;
    constant CASES : pairs_t := ((1000, 7), (65535, 255), (12345, 1), (99, 100), (40000, 0), (50625, 225));
    variable cycles : natural;
    variable sq_seen : boolean;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in CASES'range loop
      a <= to_unsigned(CASES(i).n, 16);
      b <= to_unsigned(CASES(i).d, 16);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      cycles := 0;
      sq_seen := false;
      loop
        wait until rising_edge(clk);
        cycles := cycles + 1;
        sq_seen := sq_seen or sq_done = '1';
        exit when done = '1';
      end loop;
      assert sq_seen report "square root not done" severity error;
      report integer'image(CASES(i).n) & " / " & integer'image(CASES(i).d) & " = " & integer'image(to_integer(q))
        & " rem " & integer'image(to_integer(r)) & " div0 " & std_logic'image(dz) & " in " & integer'image(cycles)
        & " cycles; isqrt " & integer'image(to_integer(root));
      if CASES(i).d /= 0 then
        assert to_integer(q) = CASES(i).n / CASES(i).d and to_integer(r) = CASES(i).n mod CASES(i).d severity error;
      end if;
      wait until rising_edge(clk);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
