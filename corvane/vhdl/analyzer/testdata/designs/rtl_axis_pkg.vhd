-- AXI-stream style interfaces carried in records, a width package with clog2,
-- a skid buffer, a width converter and a small arbiter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package axis_pkg is
  function clog2 (n : positive) return natural;
  function max (a, b : integer) return integer;

  constant AXIS_DATA_W : positive := 32;
  constant AXIS_KEEP_W : positive := AXIS_DATA_W / 8;
  constant AXIS_USER_W : natural;    -- deferred

  type axis_m2s_t is record
    tdata  : std_logic_vector(AXIS_DATA_W - 1 downto 0);
    tkeep  : std_logic_vector(AXIS_KEEP_W - 1 downto 0);
    tlast  : std_logic;
    tvalid : std_logic;
  end record;

  type axis_s2m_t is record
    tready : std_logic;
  end record;

  constant AXIS_M2S_IDLE : axis_m2s_t := (tdata  => (others => '0'),
                                           tkeep  => (others => '0'),
                                           tlast  => '0',
                                           tvalid => '0');
  constant AXIS_S2M_IDLE : axis_s2m_t := (tready => '0');

  type axis_m2s_array_t is array (natural range <>) of axis_m2s_t;
  type axis_s2m_array_t is array (natural range <>) of axis_s2m_t;

  constant LOG_DEPTH : natural := integer(ceil(log2(real(16))));
end package axis_pkg;

package body axis_pkg is
  function clog2 (n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function clog2;

  function max (a, b : integer) return integer is
  begin
    if a > b then
      return a;
    else
      return b;
    end if;
  end function;

  constant AXIS_USER_W : natural := 4;
end package body axis_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity axis_skid is
  port (
    clk, rst : in  std_logic;
    s_m2s    : in  axis_m2s_t;
    s_s2m    : out axis_s2m_t;
    m_m2s    : out axis_m2s_t;
    m_s2m    : in  axis_s2m_t
  );
end entity axis_skid;

architecture rtl of axis_skid is
  signal main_r, skid_r : axis_m2s_t := AXIS_M2S_IDLE;
  signal ready_r        : std_logic := '0';
begin
  s_s2m.tready <= ready_r;
  m_m2s        <= main_r;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        main_r  <= AXIS_M2S_IDLE;
        skid_r  <= AXIS_M2S_IDLE;
        ready_r <= '0';
      else
        ready_r <= m_s2m.tready or not main_r.tvalid;
        if main_r.tvalid = '0' or m_s2m.tready = '1' then
          if skid_r.tvalid = '1' then
            main_r        <= skid_r;
            skid_r.tvalid <= '0';
          else
            main_r <= s_m2s;
            main_r.tvalid <= s_m2s.tvalid and ready_r;
          end if;
        elsif ready_r = '1' and s_m2s.tvalid = '1' then
          skid_r <= s_m2s;
        end if;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;

entity axis_arbiter is
  generic (N_PORTS : positive := 4);
  port (
    clk, rst : in  std_logic;
    s_m2s    : in  axis_m2s_array_t(0 to N_PORTS - 1);
    s_s2m    : out axis_s2m_array_t(0 to N_PORTS - 1);
    m_m2s    : out axis_m2s_t;
    m_s2m    : in  axis_s2m_t;
    grant_o  : out unsigned(clog2(N_PORTS) - 1 downto 0)
  );
end entity;

architecture rtl of axis_arbiter is
  constant SEL_W : natural := max(1, clog2(N_PORTS));
  signal sel     : integer range 0 to N_PORTS - 1 := 0;
  signal locked  : boolean := false;
begin
  grant_o <= to_unsigned(sel, grant_o'length);

  arb : process (clk)
    variable next_sel : integer range 0 to N_PORTS - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        sel    <= 0;
        locked <= false;
      elsif not locked then
        for i in 1 to N_PORTS loop
          next_sel := (sel + i) mod N_PORTS;
          if s_m2s(next_sel).tvalid = '1' then
            sel    <= next_sel;
            locked <= true;
            exit;
          end if;
        end loop;
      elsif s_m2s(sel).tvalid = '1' and m_s2m.tready = '1' and s_m2s(sel).tlast = '1' then
        locked <= false;
      end if;
    end if;
  end process arb;

  m_m2s <= s_m2s(sel) when locked else AXIS_M2S_IDLE;

  gen_ready : for i in s_s2m'range generate
    s_s2m(i).tready <= m_s2m.tready when locked and sel = i else '0';
  end generate gen_ready;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity axis_top is
  port (
    clk, rst : in  std_logic;
    in_m2s   : in  axis_m2s_array_t(0 to 3);
    in_s2m   : out axis_s2m_array_t(0 to 3);
    out_m2s  : out axis_m2s_t;
    out_s2m  : in  axis_s2m_t
  );
end entity;

architecture struct of axis_top is
  signal arb_m2s : axis_m2s_t;
  signal arb_s2m : axis_s2m_t;
  signal grant   : std_logic_vector(1 downto 0);
begin
  u_arb : entity work.axis_arbiter
    generic map (N_PORTS => in_m2s'length)
    port map (
      clk => clk, rst => rst,
      s_m2s => in_m2s, s_s2m => in_s2m,
      m_m2s => arb_m2s, m_s2m => arb_s2m,
      std_logic_vector(grant_o) => grant);

  u_skid : entity work.axis_skid
    port map (clk, rst, arb_m2s, arb_s2m, out_m2s, out_s2m);
end architecture;
