-- A multi-lane accumulate-and-scale processor built from components: component declarations in a
-- package and in architectures, default bindings, configuration specifications, and a configuration
-- declaration whose block configurations descend into generate statements and into the bound
-- entities' own architectures. Generics of type positive, natural, std_logic_vector, string, real and
-- time; ports left open or unassociated that take their defaults; component and entity port names
-- that differ, mapped in binding indications. The bench compares every lane with a reference model
-- each cycle.
library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;

architecture gates of full_adder is
begin
  s <= a xor b xor ci;
  co <= (a and b) or (ci and (a xor b));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (WIDTH : positive);
  port (
    a, b : in std_logic_vector(WIDTH - 1 downto 0);
    cin  : in std_logic := '0';
    sum  : out std_logic_vector(WIDTH - 1 downto 0);
    cout : out std_logic);
end entity;

architecture behav of adder is
  signal wide : unsigned(WIDTH downto 0);
begin
  wide <= resize(unsigned(a), WIDTH + 1) + resize(unsigned(b), WIDTH + 1) + unsigned'(0 => cin);
  sum <= std_logic_vector(wide(WIDTH - 1 downto 0));
  cout <= wide(WIDTH);
end architecture;

architecture ripple of adder is
  component full_adder is
    port (a, b, ci : in std_logic; s, co : out std_logic);
  end component;
  signal carry : std_logic_vector(WIDTH downto 0);
begin
  carry(0) <= cin;
  bits : for i in 0 to WIDTH - 1 generate
    cell : full_adder port map (a => a(i), b => b(i), ci => carry(i), s => sum(i), co => carry(i + 1));
  end generate;
  cout <= carry(WIDTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reg_n is
  generic (WIDTH : positive; INIT : std_logic_vector);
  port (
    clk : in std_logic;
    en  : in std_logic := '1';
    clr : in std_logic := '0';
    d   : in std_logic_vector(WIDTH - 1 downto 0);
    q   : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of reg_n is
  signal state : std_logic_vector(WIDTH - 1 downto 0) := INIT;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        state <= INIT;
      elsif en = '1' then
        state <= d;
      end if;
    end if;
  end process;
  q <= state;
end architecture;

-- Accumulator: total <= total + x each cycle; overflow latches a carry out.
library ieee;
use ieee.std_logic_1164.all;

entity accumulator is
  generic (WIDTH : positive; NAME : string := "acc"; START : std_logic_vector := "0");
  port (
    clk, clear : in std_logic;
    x          : in std_logic_vector(WIDTH - 1 downto 0);
    total      : out std_logic_vector(WIDTH - 1 downto 0);
    overflow   : out std_logic);
end entity;

architecture fast of accumulator is
  component add_c is
    generic (W : positive := 8);
    port (l, r : in std_logic_vector(W - 1 downto 0); s : out std_logic_vector(W - 1 downto 0);
          co : out std_logic);
  end component;
  component reg_c is
    generic (WIDTH : positive; INIT : std_logic_vector);
    port (clk, clr : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
  end component;
  signal acc, next_acc : std_logic_vector(WIDTH - 1 downto 0);
  signal carry, carry_seen : std_logic_vector(0 downto 0);
begin
  sum : add_c generic map (W => WIDTH) port map (l => acc, r => x, s => next_acc, co => carry(0));
  state : reg_c generic map (WIDTH => WIDTH, INIT => std_logic_vector'(WIDTH - 1 downto 0 => '0'))
    port map (clk => clk, clr => clear, d => next_acc, q => acc);
  sticky : reg_c generic map (WIDTH => 1, INIT => START)
    port map (clk => clk, clr => clear, d(0) => carry(0) or carry_seen(0), q => carry_seen);
  total <= acc;
  overflow <= carry_seen(0);
end architecture;

architecture ripple of accumulator is
  component add_c is
    generic (W : positive := 8);
    port (l, r : in std_logic_vector(W - 1 downto 0); s : out std_logic_vector(W - 1 downto 0);
          co : out std_logic);
  end component;
  component reg_c is
    generic (WIDTH : positive; INIT : std_logic_vector);
    port (clk, clr : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
  end component;
  -- two halves joined in the same cycle: a third adder brings the lower carry into the upper sum
  for state, sticky : reg_c use entity work.reg_n;
  constant LOW : positive := WIDTH / 2;
  signal acc, next_acc : std_logic_vector(WIDTH - 1 downto 0);
  signal low_carry, high_carry, seen : std_logic;
  signal seen_v, sticky_d : std_logic_vector(0 downto 0);
  signal high_sum : std_logic_vector(WIDTH - LOW - 1 downto 0);
  signal low_sum : std_logic_vector(LOW - 1 downto 0);
  signal carry_word : std_logic_vector(WIDTH - LOW - 1 downto 0);
  signal high_partial : std_logic_vector(WIDTH - LOW - 1 downto 0);
  signal partial_carry, final_carry : std_logic;
begin
  lower : add_c generic map (W => LOW)
    port map (l => acc(LOW - 1 downto 0), r => x(LOW - 1 downto 0), s => low_sum, co => low_carry);
  upper : add_c generic map (W => WIDTH - LOW)
    port map (l => acc(WIDTH - 1 downto LOW), r => x(WIDTH - 1 downto LOW), s => high_partial,
              co => partial_carry);
  carry_word <= (0 => low_carry, others => '0');
  propagate : add_c generic map (W => WIDTH - LOW)
    port map (l => high_partial, r => carry_word, s => high_sum, co => final_carry);
  high_carry <= partial_carry or final_carry;
  next_acc <= high_sum & low_sum;
  state : reg_c generic map (WIDTH => WIDTH, INIT => (WIDTH - 1 downto 0 => '0'))
    port map (clk => clk, clr => clear, d => next_acc, q => acc);
  sticky : reg_c generic map (WIDTH => 1, INIT => START)
    port map (clk => clk, clr => clear, d => sticky_d, q => seen_v);
  sticky_d(0) <= high_carry or seen;
  seen <= seen_v(0);
  total <= acc;
  overflow <= seen;
end architecture;

-- Scaler: y follows round(x * GAIN) after LATENCY.
entity scaler is
  generic (GAIN : real; LATENCY : time := 0 ns);
  port (x : in integer; y : out integer);
end entity;

architecture behav of scaler is
begin
  y <= integer(real(x) * GAIN) after LATENCY;
end architecture;

-- Monitor: counts the cycles in which value exceeds LIMIT and reports the first.
library ieee;
use ieee.std_logic_1164.all;

entity monitor is
  generic (NAME : string; LIMIT : natural; VERBOSE : boolean := true);
  port (clk : in std_logic; value : in integer; hits : out natural);
end entity;

architecture behav of monitor is
begin
  process (clk)
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      if value > LIMIT then
        if count = 0 and VERBOSE then
          report NAME & " first above " & integer'image(LIMIT) & ": " & integer'image(value);
        end if;
        count := count + 1;
      end if;
      hits <= count;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

package system_components is
  type int_array_t is array (natural range <>) of integer;
  type nat_array_t is array (natural range <>) of natural;

  component accumulator_c is
    generic (WIDTH : positive; NAME : string := "lane");
    port (clk, clear : in std_logic; x : in std_logic_vector(WIDTH - 1 downto 0);
          total : out std_logic_vector(WIDTH - 1 downto 0); overflow : out std_logic);
  end component;

  component scaler is
    generic (GAIN : real := 2.0; LATENCY : time := 1 ns);
    port (x : in integer; y : out integer);
  end component;

  component monitor_c is
    generic (NAME : string; LIMIT : natural);
    port (clk : in std_logic; value : in integer; hits : out natural);
  end component;

  function lane_gain(base : real; lane : natural) return real;
end package;

package body system_components is
  function lane_gain(base : real; lane : natural) return real is
  begin
    return base * real(lane + 1) / 2.0;
  end function;
end package body;

-- The system: per lane an accumulator, a scaler and a monitor; odd lanes scale the total, even lanes
-- scale the input sample.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.system_components.all;

entity system is
  generic (LANES : positive := 4; WIDTH : positive := 10; TAG : string := "sys"; GAIN : real := 1.0;
           LIMIT : natural := 500);
  port (
    clk, clear : in std_logic;
    samples    : in int_array_t(0 to LANES - 1);
    totals     : out int_array_t(0 to LANES - 1);
    scaled     : out int_array_t(0 to LANES - 1);
    overflows  : out std_logic_vector(0 to LANES - 1);
    hits       : out nat_array_t(0 to LANES - 1));
end entity;

architecture structural of system is
begin
  slices : for i in 0 to LANES - 1 generate
    signal x, total : std_logic_vector(WIDTH - 1 downto 0);
    signal total_int, to_scale : integer := 0;
    for watch : monitor_c use entity work.monitor(behav) generic map (NAME => NAME, LIMIT => LIMIT, VERBOSE => true);
  begin
    x <= std_logic_vector(to_unsigned(samples(i), WIDTH));
    acc : accumulator_c generic map (WIDTH => WIDTH)
      port map (clk => clk, clear => clear, x => x, total => total, overflow => overflows(i));
    total_int <= to_integer(unsigned(total));
    totals(i) <= total_int;

    pick : if i mod 2 = 1 generate
      to_scale <= total_int;
    else generate
      to_scale <= samples(i);
    end generate;

    scale : scaler generic map (GAIN => lane_gain(GAIN, i)) port map (x => to_scale, y => scaled(i));

    watch : monitor_c generic map (NAME => TAG & ".lane" & integer'image(i), LIMIT => LIMIT)
      port map (clk => clk, value => total_int, hits => hits(i));
  end generate;
end architecture;

-- Lanes 0 and 1 accumulate with the fast architecture on behavioural adders, the rest with the ripple
-- architecture on ripple adders of gates; the scaler of lane 3 has its own latency.
configuration system_cfg of system is
  for structural
    for slices(0 to 1)
      for acc : accumulator_c
        use entity work.accumulator(fast) generic map (WIDTH => WIDTH, NAME => NAME, START => "0");
        for fast
          for all : add_c
            use entity work.adder(behav) generic map (WIDTH => W)
              port map (a => l, b => r, cin => open, sum => s, cout => co);
          end for;
          for state, sticky : reg_c use entity work.reg_n(rtl);
          end for;
        end for;
      end for;
    end for;
    for slices(2 to 3)
      for acc : accumulator_c use entity work.accumulator(ripple);
        for ripple
          for lower, upper : add_c
            use entity work.adder(ripple) generic map (WIDTH => W) port map (a => l, b => r, sum => s, cout => co);
            for ripple
              for bits
                for all : full_adder use entity work.full_adder(gates);
                end for;
              end for;
            end for;
          end for;
          for others : add_c
            use entity work.adder(behav) generic map (W) port map (l, r, '0', s, co);
          end for;
        end for;
      end for;
      for scale : scaler use entity work.scaler(behav) generic map (GAIN => 0.75, LATENCY => 2 ns);
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use work.system_components.all;

entity tb is
  generic (LANES : positive := 4; WIDTH : positive := 10; CYCLES : positive := 60; PERIOD : time := 10 ns);
end entity;

architecture bench of tb is
  component system_c is
    generic (LANES : positive; WIDTH : positive; TAG : string; GAIN : real; LIMIT : natural);
    port (clk, clear : in std_logic; samples : in int_array_t(0 to LANES - 1);
          totals, scaled : out int_array_t(0 to LANES - 1); overflows : out std_logic_vector(0 to LANES - 1);
          hits : out nat_array_t(0 to LANES - 1));
  end component;
  for dut : system_c use configuration work.system_cfg;

  constant LIMIT : natural := 2 ** WIDTH / 2;
  signal clk, clear : std_logic := '0';
  signal samples, totals, scaled : int_array_t(0 to LANES - 1) := (others => 0);
  signal overflows : std_logic_vector(0 to LANES - 1);
  signal hits : nat_array_t(0 to LANES - 1);
  signal stop : boolean := false;

  function sample(lane, cycle : natural) return natural is
  begin
    return (cycle * 37 + lane * 101 + cycle * cycle * (lane + 1)) mod 2 ** (WIDTH - 2);
  end function;
begin
  dut : system_c
    generic map (LANES => LANES, WIDTH => WIDTH, TAG => "core", GAIN => 1.5, LIMIT => LIMIT)
    port map (clk => clk, clear => clear, samples => samples, totals => totals, scaled => scaled,
              overflows => overflows, hits => hits);

  clk <= not clk after PERIOD / 2 when not stop;

  stimulus_and_check : process
    type model_t is record
      total     : natural;
      overflow  : boolean;
      hits      : natural;
    end record;
    type models_t is array (0 to LANES - 1) of model_t;
    variable model : models_t := (others => (total => 0, overflow => false, hits => 0));
    variable mismatches : natural := 0;
    variable expected_scaled : integer;

    procedure step_model(variable m : inout model_t; x : natural) is
      variable t : natural;
    begin
      t := m.total + x;
      if t >= 2 ** WIDTH then
        m.overflow := true;
        t := t - 2 ** WIDTH;
      end if;
      m.total := t;
    end procedure;

    procedure compare(lane : natural; what : string; got, want : integer) is
    begin
      if got /= want then
        mismatches := mismatches + 1;
        report "lane " & integer'image(lane) & " " & what & ": " & integer'image(got) & ", expected "
               & integer'image(want) severity error;
      end if;
    end procedure;
  begin
    clear <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    clear <= '0';
    for cycle in 0 to CYCLES - 1 loop
      for lane in 0 to LANES - 1 loop
        samples(lane) <= sample(lane, cycle);
      end loop;
      wait until rising_edge(clk);
      for lane in 0 to LANES - 1 loop
        if model(lane).total > LIMIT then
          model(lane).hits := model(lane).hits + 1;
        end if;
        step_model(model(lane), sample(lane, cycle));
      end loop;
      wait for 3 ns;
      for lane in 0 to LANES - 1 loop
        compare(lane, "total", totals(lane), model(lane).total);
        compare(lane, "overflow", std_logic'pos(overflows(lane)), boolean'pos(model(lane).overflow) + 2);
        compare(lane, "hits", hits(lane), model(lane).hits);
        if lane mod 2 = 1 then
          expected_scaled := integer(real(model(lane).total) * lane_gain(1.5, lane));
        else
          expected_scaled := integer(real(sample(lane, cycle)) * lane_gain(1.5, lane));
        end if;
        if lane >= 2 then
          -- the configuration binds lanes 2 and 3 with a gain of its own
          if lane mod 2 = 1 then
            expected_scaled := integer(real(model(lane).total) * 0.75);
          else
            expected_scaled := integer(real(sample(lane, cycle)) * 0.75);
          end if;
        end if;
        compare(lane, "scaled", scaled(lane), expected_scaled);
      end loop;
      wait for 1 ns;
    end loop;
    for lane in 0 to LANES - 1 loop
      report "lane " & integer'image(lane) & ": total " & integer'image(totals(lane)) & ", overflow "
             & std_logic'image(overflows(lane)) & ", scaled " & integer'image(scaled(lane)) & ", hits "
             & integer'image(hits(lane));
    end loop;
    assert mismatches = 0 report integer'image(mismatches) & " mismatches" severity failure;
    report "all lanes match the model over " & integer'image(CYCLES) & " cycles";
    stop <= true;
    wait;
  end process;
end architecture;
