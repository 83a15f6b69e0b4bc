library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library regs_lib;
use regs_lib.reg_pkg.all;
use work.irq_pkg.all;

-- An interrupt controller: each source, edge or level triggered, sets its pending bit; software clears
-- it by writing one, or sets it through SWTRIG. The lowest active source is claimed first; irq is high
-- while any source is both pending and enabled.
entity irq_ctrl is
  generic (N_SRC : positive range 1 to MAX_SOURCES := 16);
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    sources : in  std_logic_vector(N_SRC - 1 downto 0);
    apb_req : in  apb_req_t;
    apb_rsp : out apb_rsp_t;
    irq     : out std_logic
  );
end entity;

architecture rtl of irq_ctrl is
  constant REGS      : reg_map_t := irq_map(N_SRC);
  constant R_ID      : natural := find(REGS, "ID");
  constant R_ENABLE  : natural := find(REGS, "ENABLE");
  constant R_PENDING : natural := find(REGS, "PENDING");
  constant R_EDGE    : natural := find(REGS, "EDGE");
  constant R_ACTIVE  : natural := find(REGS, "ACTIVE");
  constant R_CLAIM   : natural := find(REGS, "CLAIM");
  constant R_SWTRIG  : natural := find(REGS, "SWTRIG");

  signal hw_in   : word_array_t(REGS'range) := (others => (others => '0'));
  signal values  : word_array_t(REGS'range);
  signal written : std_logic_vector(REGS'range);
  signal src_d   : std_logic_vector(N_SRC - 1 downto 0) := (others => '0');
  signal active  : std_logic_vector(N_SRC - 1 downto 0);

  function lowest_set(v : std_logic_vector) return natural is
  begin
    for i in v'reverse_range loop
      if v(i) = '1' then
        return i - v'low + 1;
      end if;
    end loop;
    return 0;
  end function;
begin
  register_block : entity regs_lib.reg_block
    generic map (REGS => REGS)
    port map (clk => clk, rst => rst, apb_req => apb_req, apb_rsp => apb_rsp, hw_in => hw_in,
              values => values, written => written);

  process (clk)
  begin
    if rising_edge(clk) then
      src_d <= sources;
    end if;
  end process;

  set_pending : process (all)
    variable edge : std_logic_vector(N_SRC - 1 downto 0);
    variable set  : std_logic_vector(N_SRC - 1 downto 0);
  begin
    edge := values(R_EDGE)(N_SRC - 1 downto 0);
    set  := ((sources and not src_d and edge) or (sources and not edge))
            or values(R_SWTRIG)(N_SRC - 1 downto 0);
    hw_in(R_PENDING) <= (others => '0');
    hw_in(R_PENDING)(N_SRC - 1 downto 0) <= set;
  end process;

  active <= values(R_PENDING)(N_SRC - 1 downto 0) and values(R_ENABLE)(N_SRC - 1 downto 0);
  irq    <= or active;

  hw_in(R_ID)     <= REGS(R_ID).reset;
  hw_in(R_ACTIVE) <= std_logic_vector(resize(unsigned(active), 32));
  hw_in(R_CLAIM)  <= std_logic_vector(to_unsigned(lowest_set(active), 32));
end architecture;
