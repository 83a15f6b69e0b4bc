-- Memory built-in self test running March C- over a RAM model with an injectable stuck-at fault, the
-- march elements held in a constant array of records and walked by an FSM.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package march_pkg is
  type direction_t is (UP, DOWN, EITHER);
  type op_t is (NONE, R0, R1, W0, W1);
  type ops_t is array (0 to 2) of op_t;
  type element_t is record
    dir : direction_t;
    ops : ops_t;
  end record;
  type algorithm_t is array (natural range <>) of element_t;
  constant MARCH_C_MINUS : algorithm_t := (
    (EITHER, (W0, NONE, NONE)),
    (UP, (R0, W1, NONE)),
    (UP, (R1, W0, NONE)),
    (DOWN, (R0, W1, NONE)),
    (DOWN, (R1, W0, NONE)),
    (EITHER, (R0, NONE, NONE)));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ram_model is
  generic (AW : positive := 4; STUCK_ADDR : integer := -1; STUCK_BIT : natural := 0; STUCK_VALUE : std_logic := '0');
  port (clk, we : in std_logic; addr : in unsigned(AW - 1 downto 0); din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(7 downto 0));
end entity;

architecture behav of ram_model is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t;
begin
  process (clk)
    variable word : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) and we = '1' then
      word := din;
      if to_integer(addr) = STUCK_ADDR then word(STUCK_BIT) := STUCK_VALUE; end if;
      mem(to_integer(addr)) <= word;
    end if;
  end process;
  dout <= mem(to_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.march_pkg.all;

entity bist is
  generic (AW : positive := 4; ALGO : algorithm_t);
  port (clk, rst : in std_logic; we : out std_logic; addr : out unsigned(AW - 1 downto 0) := (others => '0');
        wdata : out std_logic_vector(7 downto 0); rdata : in std_logic_vector(7 downto 0);
        done, fail : out std_logic; fail_addr : out natural);
end entity;

architecture rtl of bist is
  type state_t is (S_START, S_OP, S_NEXT_ADDR, S_DONE);
  signal state : state_t := S_START;
  signal elem : natural range 0 to ALGO'length := 0;
  signal op_i : natural range 0 to 3 := 0;
  signal a : natural range 0 to 2 ** AW - 1 := 0;
  signal failed : std_logic := '0';
begin
  addr <= to_unsigned(a, AW);
  done <= '1' when state = S_DONE else '0';
  fail <= failed;

  process (clk)
    variable op : op_t;
    variable last : boolean;
  begin
    if rising_edge(clk) then
      we <= '0';
      if rst = '1' then
        state <= S_START; elem <= 0; failed <= '0'; fail_addr <= 0;
      else
        case state is
          when S_START =>
            op_i <= 0;
            if ALGO(elem).dir = DOWN then a <= 2 ** AW - 1; else a <= 0; end if;
            state <= S_OP;
          when S_OP =>
            op := ALGO(elem).ops(op_i);
            case op is
              when W0 => we <= '1'; wdata <= (others => '0');
              when W1 => we <= '1'; wdata <= (others => '1');
              when R0 =>
                if rdata /= x"00" and failed = '0' then failed <= '1'; fail_addr <= a; end if;
              when R1 =>
                if rdata /= x"FF" and failed = '0' then failed <= '1'; fail_addr <= a; end if;
              when NONE => null;
            end case;
            if op_i = 2 or ALGO(elem).ops(op_i + 1) = NONE then
              state <= S_NEXT_ADDR;
            else
              op_i <= op_i + 1;
            end if;
          when S_NEXT_ADDR =>
            op_i <= 0;
            last := (ALGO(elem).dir = DOWN and a = 0) or (ALGO(elem).dir /= DOWN and a = 2 ** AW - 1);
            if last then
              if elem = ALGO'high then state <= S_DONE; else elem <= elem + 1; state <= S_START; end if;
            else
              if ALGO(elem).dir = DOWN then a <= a - 1; else a <= a + 1; end if;
              state <= S_OP;
            end if;
          when S_DONE =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.march_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type fault_t is record
    addr : integer;
    bit_index : natural;
    value : std_logic;
  end record;
  type faults_t is array (natural range <>) of fault_t;
  constant FAULTS : faults_t := ((-1, 0, '0'), (5, 3, '0'), (12, 7, '1'));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal finished : boolean := false;
  signal dones : std_logic_vector(FAULTS'range);
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 12 ns;

  cases : for i in FAULTS'range generate
    signal we, done, fail : std_logic;
    signal addr : unsigned(3 downto 0) := (others => '0');
    signal wdata, rdata : std_logic_vector(7 downto 0);
    signal fail_addr : natural;
  begin
    ram : entity work.ram_model
      generic map (AW => 4, STUCK_ADDR => FAULTS(i).addr, STUCK_BIT => FAULTS(i).bit_index, STUCK_VALUE => FAULTS(i).value)
      port map (clk, we, addr, wdata, rdata);
    engine : entity work.bist generic map (AW => 4, ALGO => MARCH_C_MINUS)
      port map (clk, rst, we, addr, wdata, rdata, done, fail, fail_addr);
    dones(i) <= done;
    process begin
      wait until done = '1';
      wait for i * 1 ns;
      report "fault case " & integer'image(i) & ": fail " & std_logic'image(fail) & " at address "
        & integer'image(fail_addr) & ", done at " & time'image(now);
      wait;
    end process;
  end generate;

  finished <= dones = (dones'range => '1');
end architecture;
