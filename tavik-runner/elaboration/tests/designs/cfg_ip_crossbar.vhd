-- A configurable arbiter and crossbar: ports sized from generics, components bound by configuration
-- specifications next to direct entity instances, and a per-port configuration record passed down.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package xbar_pkg is
  type policy_t is (ROUND_ROBIN, FIXED_PRIORITY);
  type port_cfg_t is record
    weight : positive;
    prio   : natural;
    enable : boolean;
  end record;
  type port_cfg_array_t is array (natural range <>) of port_cfg_t;
  type xbar_cfg_t is record
    ports  : port_cfg_array_t;
    policy : policy_t;
  end record;
  function bits_for(n : positive) return positive;
  function weights_sum(c : port_cfg_array_t) return natural;
  function disable(c : port_cfg_array_t; i : natural) return port_cfg_array_t;
  function default_ports(n : positive) return port_cfg_array_t;
  function onehot_to_index(v : std_logic_vector) return natural;
  constant MAX_PORTS   : positive;
  constant NAME_PREFIX : string := "xbar";
end package;

package body xbar_pkg is
  function bits_for(n : positive) return positive is
    variable r : positive := 1;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function weights_sum(c : port_cfg_array_t) return natural is
    variable r : natural := 0;
  begin
    for i in c'range loop
      if c(i).enable then
        r := r + c(i).weight;
      end if;
    end loop;
    return r;
  end function;

  function disable(c : port_cfg_array_t; i : natural) return port_cfg_array_t is
    variable r : port_cfg_array_t(c'range) := c;
  begin
    r(i).enable := false;
    return r;
  end function;

  function default_ports(n : positive) return port_cfg_array_t is
    variable r : port_cfg_array_t(0 to n - 1);
  begin
    for i in r'range loop
      r(i) := (weight => i + 1, prio => n - 1 - i, enable => true);
    end loop;
    return r;
  end function;

  function onehot_to_index(v : std_logic_vector) return natural is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return i - v'low;
      end if;
    end loop;
    return 0;
  end function;

  constant MAX_PORTS : positive := 2 ** bits_for(6);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xbar_pkg.all;

entity arbiter is
  generic (
    N      : positive;
    IDX_W  : positive := bits_for(N);
    POLICY : policy_t := ROUND_ROBIN;
    CFG    : port_cfg_array_t(0 to N - 1) := default_ports(N)
  );
  port (
    clk   : in  std_logic;
    req   : in  std_logic_vector(N - 1 downto 0);
    grant : out std_logic_vector(N - 1 downto 0);
    idx   : out unsigned(IDX_W - 1 downto 0)
  );
end entity;

architecture rtl of arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal g    : std_logic_vector(N - 1 downto 0) := (others => '0');
begin
  process (clk)
    variable pick : integer;
    variable best : integer;
    variable j    : natural;
  begin
    if rising_edge(clk) then
      pick := -1;
      if POLICY = ROUND_ROBIN then
        for k in 1 to N loop
          j := (last + k) mod N;
          if pick < 0 and req(j) = '1' and CFG(j).enable then
            pick := j;
          end if;
        end loop;
      else
        best := -1;
        for k in 0 to N - 1 loop
          if req(k) = '1' and CFG(k).enable and CFG(k).prio > best then
            best := CFG(k).prio;
            pick := k;
          end if;
        end loop;
      end if;
      g <= (others => '0');
      if pick >= 0 then
        g(pick) <= '1';
        last    <= pick;
      end if;
    end if;
  end process;
  grant <= g;
  idx   <= to_unsigned(onehot_to_index(g), IDX_W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity mux_n is
  generic (N : positive);
  port (
    sel : in  std_logic_vector(N - 1 downto 0);
    din : in  std_logic_vector;
    q   : out std_logic_vector
  );
end entity;

architecture onehot of mux_n is
  constant W : natural := q'length;
begin
  assert din'length = N * W
    report "mux_n: din has " & integer'image(din'length) & " bits for " & integer'image(N) & " x " & integer'image(W)
    severity failure;
  process (all)
    variable r : std_logic_vector(W - 1 downto 0);
  begin
    r := (others => '0');
    for i in 0 to N - 1 loop
      if sel(i) = '1' then
        r := r or din(din'low + (i + 1) * W - 1 downto din'low + i * W);
      end if;
    end loop;
    q <= r;
  end process;
end architecture;

architecture andor of mux_n is
  constant W : natural := q'length;
begin
  process (all)
    variable r : std_logic_vector(W - 1 downto 0);
  begin
    r := (others => '0');
    for i in 0 to N - 1 loop
      r := r or (din(din'low + (i + 1) * W - 1 downto din'low + i * W) and (W - 1 downto 0 => sel(i)));
    end loop;
    q <= r;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xbar_pkg.all;

entity tb is
  generic (
    NPORTS  : positive range 2 to 8 := 4;
    DATA_W  : positive := 8;
    BUS_W   : positive := NPORTS * DATA_W;
    POL_S   : string   := "round_robin";
    OFF_S   : string   := "-1";
    ROUNDS  : positive := 4;
    SCALE   : real     := 1.5
  );
end entity;

architecture sim of tb is
  constant POLICY : policy_t := policy_t'value(POL_S);
  constant OFF    : integer  := integer'value(OFF_S);
  constant BASE   : port_cfg_array_t(0 to NPORTS - 1) := default_ports(NPORTS);
  constant CFG    : xbar_cfg_t := (ports => BASE, policy => POLICY);
  constant PORTS  : port_cfg_array_t := CFG.ports;

  function effective return port_cfg_array_t is
  begin
    if OFF >= 0 then
      return disable(PORTS, OFF);
    end if;
    return PORTS;
  end function;
  constant EFF : port_cfg_array_t(PORTS'range) := effective;

  function ite01(c : boolean) return std_logic is
  begin
    if c then return '1'; end if;
    return '0';
  end function;

  component mux_n is
    generic (N : positive);
    port (
      sel : in  std_logic_vector(N - 1 downto 0);
      din : in  std_logic_vector;
      q   : out std_logic_vector
    );
  end component;
  for mux_a : mux_n use entity work.mux_n(onehot);
  for others : mux_n use entity work.mux_n(andor);

  signal clk     : std_logic := '0';
  signal done    : boolean := false;
  signal req     : std_logic_vector(NPORTS - 1 downto 0) := (others => '0');
  signal grant   : std_logic_vector(NPORTS - 1 downto 0);
  signal idx     : unsigned(bits_for(NPORTS) - 1 downto 0);
  signal bus_in  : std_logic_vector(BUS_W - 1 downto 0);
  signal q_a     : std_logic_vector(DATA_W - 1 downto 0);
  signal q_b     : std_logic_vector(DATA_W - 1 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  g_data : for i in 0 to NPORTS - 1 generate
    bus_in((i + 1) * DATA_W - 1 downto i * DATA_W) <= std_logic_vector(to_unsigned(16 * i + EFF(i).weight, DATA_W));
  end generate;

  u_arb : entity work.arbiter
    generic map (N => NPORTS, POLICY => CFG.policy, CFG => EFF)
    port map (clk => clk, req => req, grant => grant, idx => idx);

  mux_a : mux_n generic map (N => NPORTS) port map (sel => grant, din => bus_in, q => q_a);
  mux_b : mux_n generic map (N => NPORTS) port map (sel => grant, din => bus_in, q => q_b);

  process
    type count_t is array (0 to NPORTS - 1) of natural;
    variable counts : count_t := (others => 0);
    variable line_s : string(1 to NPORTS);
    variable total  : natural := 0;
  begin
    report NAME_PREFIX & integer'image(NPORTS) & " policy " & policy_t'image(CFG.policy) & " off " & integer'image(OFF)
      & " weights " & integer'image(weights_sum(EFF)) & " of " & integer'image(weights_sum(BASE))
      & " max " & integer'image(MAX_PORTS) & " bus " & integer'image(bus_in'length)
      & " budget " & integer'image(integer(SCALE * real(ROUNDS * NPORTS)));
    for r in 0 to ROUNDS * NPORTS - 1 loop
      wait until falling_edge(clk);
      req <= std_logic_vector(to_unsigned((r * 7 + 5) mod 2 ** NPORTS, NPORTS)) or (NPORTS - 1 downto 0 => ite01(r mod 3 = 0));
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in 0 to NPORTS - 1 loop
        if grant(i) = '1' then
          counts(i) := counts(i) + 1;
          total     := total + 1;
          line_s(i + 1) := 'G';
        else
          line_s(i + 1) := '.';
        end if;
      end loop;
      assert q_a = q_b report "muxes differ: " & to_hstring(q_a) & " " & to_hstring(q_b) severity error;
      assert grant = (grant'range => '0') or to_integer(unsigned(q_a)) mod 16 = EFF(to_integer(idx)).weight
        report "wrong data for grant " & to_string(grant) severity error;
      if r < 2 * NPORTS then
        report "r" & integer'image(r) & " req " & to_string(req) & " grant " & line_s & " idx "
          & integer'image(to_integer(idx)) & " q " & to_hstring(q_a);
      end if;
    end loop;
    for i in 0 to NPORTS - 1 loop
      report "port" & integer'image(i) & " grants " & integer'image(counts(i)) & " enabled "
        & boolean'image(EFF(i).enable);
    end loop;
    report "total " & integer'image(total) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
