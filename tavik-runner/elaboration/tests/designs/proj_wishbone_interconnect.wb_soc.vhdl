-- N register banks and a RAM behind one interconnect.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_soc is
  generic (
    N_BANKS   : positive := 2;
    RAM_WORDS : positive := 16
  );
  port (
    clk        : in  std_ulogic;
    rst        : in  std_ulogic;
    m_req      : in  wb32_req_t;
    m_rsp      : out wb32_rsp_t;
    bank0_regs : out std_ulogic_vector(127 downto 0)
  );
end entity wb_soc;

architecture rtl of wb_soc is
  constant N_SLAVES : positive := N_BANKS + 1;

  function make_map(banks : positive; ram_bytes : positive) return addr_map_t is
    variable m : addr_map_t(0 to banks);
  begin
    for i in 0 to banks - 1 loop
      m(i) := (base => std_ulogic_vector(to_unsigned(16#1000# * (i + 1), 32)), size => 16);
    end loop;
    m(banks) := (base => x"00008000", size => ram_bytes);
    return m;
  end function;

  constant MAP_C : addr_map_t := make_map(N_BANKS, 4 * RAM_WORDS);

  signal s_req : wb_req_array_t(0 to N_SLAVES - 1)(adr(31 downto 0), dat(31 downto 0), sel(3 downto 0));
  signal s_rsp : wb_rsp_array_t(0 to N_SLAVES - 1)(dat(31 downto 0));
begin
  u_xbar : entity work.wb_interconnect
    generic map (N_SLAVES => N_SLAVES, ADDR_MAP => MAP_C)
    port map (m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);

  banks_g : for i in 0 to N_BANKS - 1 generate
    signal regs : std_ulogic_vector(127 downto 0);
  begin
    u_bank : entity work.wb_regbank
      generic map (
        N_REGS    => 4,
        RESET_VAL => std_ulogic_vector(to_unsigned(16#A000# + 16#100# * i, 32)),
        READ_ONLY => "0001")
      port map (clk => clk, rst => rst, req => s_req(i), rsp => s_rsp(i), regs => regs);

    first_g : if i = 0 generate
      bank0_regs <= regs;
    end generate first_g;
  end generate banks_g;

  u_ram : entity work.wb_ram
    generic map (WORDS => RAM_WORDS, WAIT_STATES => 2)
    port map (clk => clk, req => s_req(N_BANKS), rsp => s_rsp(N_BANKS));
end architecture rtl;
