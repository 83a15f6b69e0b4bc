-- A memory BIST engine running March C- over a RAM with byte enables: the
-- march elements are a constant array of records (direction, operations),
-- the engine is a state machine walking them; the RAM model has a generic
-- stuck-at fault injected at one address bit, which the BIST must find.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package march_pkg is
  type op_t is (R0, R1, W0, W1, NONE);
  type op_array is array (0 to 2) of op_t;
  type element_t is record
    up : boolean;
    ops : op_array;
  end record;
  type march_t is array (natural range <>) of element_t;
  constant MARCH_C_MINUS : march_t := (
    (true, (W0, NONE, NONE)),
    (true, (R0, W1, NONE)),
    (true, (R1, W0, NONE)),
    (false, (R0, W1, NONE)),
    (false, (R1, W0, NONE)),
    (true, (R0, NONE, NONE)));
  function op_count(m : march_t) return natural;
end package;

package body march_pkg is
  function op_count(m : march_t) return natural is
    variable n : natural := 0;
  begin
    for e in m'range loop
      for k in op_array'range loop
        if m(e).ops(k) /= NONE then n := n + 1; end if;
      end loop;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity be_ram is
  generic (AW : positive := 4; BYTES : positive := 2; STUCK_ADDR : integer := -1; STUCK_BIT : natural := 0);
  port (
    clk, we : in std_logic;
    be : in std_logic_vector(BYTES - 1 downto 0);
    addr : in unsigned(AW - 1 downto 0);
    d : in std_logic_vector(8 * BYTES - 1 downto 0);
    q : out std_logic_vector(8 * BYTES - 1 downto 0));
end entity;

architecture model of be_ram is
  type ram_t is array (0 to 2 ** AW - 1) of std_logic_vector(8 * BYTES - 1 downto 0);
  signal ram : ram_t;
begin
  process (clk)
    variable w : std_logic_vector(8 * BYTES - 1 downto 0);
  begin
    if rising_edge(clk) then
      if we = '1' then
        w := ram(to_integer(addr));
        for b in 0 to BYTES - 1 loop
          if be(b) = '1' then
            w(8 * b + 7 downto 8 * b) := d(8 * b + 7 downto 8 * b);
          end if;
        end loop;
        if to_integer(addr) = STUCK_ADDR then
          w(STUCK_BIT) := '1';
        end if;
        ram(to_integer(addr)) <= w;
      end if;
      q <= ram(to_integer(addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.march_pkg.all;

entity march_bist is
  generic (AW : positive := 4; DW : positive := 16; MARCH : march_t := MARCH_C_MINUS);
  port (
    clk, start : in std_logic;
    we : out std_logic;
    addr : out unsigned(AW - 1 downto 0) := (others => '0');
    d : out std_logic_vector(DW - 1 downto 0);
    q : in std_logic_vector(DW - 1 downto 0);
    done : out boolean := false;
    fails : out natural := 0;
    first_fail : out integer := -1);
end entity;

architecture fsm of march_bist is
  type state_t is (IDLE, ISSUE, LATENCY, CHECK, FINISHED);
  signal state : state_t := IDLE;
begin
  process (clk)
    variable e : natural;
    variable k : natural;
    variable a : natural;
    variable op : op_t;
    variable nfail : natural := 0;
    variable expect : std_logic_vector(DW - 1 downto 0);
    procedure advance is
    begin
      k := k + 1;
      if k > op_array'high or MARCH(e).ops(k mod (op_array'high + 1)) = NONE then
        k := 0;
        if (MARCH(e).up and a = 2 ** AW - 1) or (not MARCH(e).up and a = 0) then
          e := e + 1;
          if e <= MARCH'high then
            a := 0 when MARCH(e).up else 2 ** AW - 1;
          end if;
        elsif MARCH(e).up then
          a := a + 1;
        else
          a := a - 1;
        end if;
      end if;
    end procedure;
  begin
    if rising_edge(clk) then
      we <= '0';
      case state is
        when IDLE =>
          if start = '1' then
            e := MARCH'low;
            k := 0;
            a := 0 when MARCH(e).up else 2 ** AW - 1;
            nfail := 0;
            state <= ISSUE;
          end if;
        when ISSUE =>
          if e > MARCH'high then
            state <= FINISHED;
          else
            op := MARCH(e).ops(k);
            addr <= to_unsigned(a, AW);
            case op is
              when W0 | W1 =>
                we <= '1';
                d <= (others => '1') when op = W1 else (others => '0');
                advance;
              when R0 | R1 =>
                expect := (others => '1') when op = R1 else (others => '0');
                state <= LATENCY;
              when NONE => advance;
            end case;
          end if;
        when LATENCY =>       -- the address register, then the RAM's output register
          state <= CHECK;
        when CHECK =>
          state <= ISSUE;
          if q /= expect then
            if nfail = 0 then first_fail <= a; end if;
            nfail := nfail + 1;
          end if;
          advance;
        when FINISHED =>
          done <= true;
          fails <= nfail;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.march_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal start : std_logic := '0';
  signal we1, we2 : std_logic;
  signal a1, a2 : unsigned(3 downto 0);
  signal d1, q1, d2, q2 : std_logic_vector(15 downto 0);
  signal done1, done2 : boolean;
  signal fails1, fails2 : natural;
  signal ff1, ff2 : integer;
begin
  clk <= not clk after 5 ns when not (done1 and done2);

  good_ram : entity work.be_ram port map (clk, we1, "11", a1, d1, q1);
  bad_ram : entity work.be_ram generic map (STUCK_ADDR => 9, STUCK_BIT => 13) port map (clk, we2, "11", a2, d2, q2);
  b1 : entity work.march_bist port map (clk, start, we1, a1, d1, q1, done1, fails1, ff1);
  b2 : entity work.march_bist port map (clk, start, we2, a2, d2, q2, done2, fails2, ff2);

  process
  begin
    report "March C- has " & integer'image(op_count(MARCH_C_MINUS)) & " operations per cell";
    wait until falling_edge(clk);
    start <= '1';
    wait until falling_edge(clk);
    start <= '0';
    wait until done1 and done2;
    report "good RAM: " & integer'image(fails1) & " failures; faulty RAM: " & integer'image(fails2)
      & " failures, first at address " & integer'image(ff2) & ", done at " & time'image(now);
    assert fails1 = 0 and fails2 > 0 and ff2 = 9 severity error;
    wait;
  end process;
end architecture;
