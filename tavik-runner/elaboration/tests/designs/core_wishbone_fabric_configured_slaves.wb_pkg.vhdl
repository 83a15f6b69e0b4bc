library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  constant WB_DW : positive := 32;

  type wb_req_t is record
    cyc : std_ulogic;
    stb : std_ulogic;
    we  : std_ulogic;
    adr : std_ulogic_vector(31 downto 0);
    dat : std_ulogic_vector(WB_DW - 1 downto 0);
    sel : std_ulogic_vector(WB_DW / 8 - 1 downto 0);
  end record;

  type wb_rsp_t is record
    ack : std_ulogic;
    err : std_ulogic;
    dat : std_ulogic_vector(WB_DW - 1 downto 0);
  end record;

  constant WB_REQ_IDLE : wb_req_t := (cyc => '0', stb => '0', we => '0', adr => (others => '0'),
    dat => (others => '0'), sel => (others => '0'));
  constant WB_RSP_IDLE : wb_rsp_t := (ack => '0', err => '0', dat => (others => '0'));

  type wb_req_array is array (natural range <>) of wb_req_t;
  type wb_rsp_array is array (natural range <>) of wb_rsp_t;
  type addr_map_t is array (natural range <>) of std_ulogic_vector(31 downto 0);

  function log2ceil(n : natural) return natural;
  function bool_to_sl(b : boolean) return std_ulogic;
  function or_reduce(v : std_ulogic_vector) return std_ulogic;
  function max(a, b : natural) return natural;
  function to_slv(n : natural; w : positive) return std_ulogic_vector;
  function one_hot_to_index(v : std_ulogic_vector) return natural;

  component wb_regbank is
    generic (
      N_REGS    : positive := 4;
      RESET_VAL : std_ulogic_vector(31 downto 0) := (others => '0'));
    port (
      clk, rst : in std_ulogic;
      req      : in wb_req_t;
      rsp      : out wb_rsp_t;
      regs     : out std_ulogic_vector(N_REGS * 32 - 1 downto 0));
  end component;

  component wb_ram is
    generic (WORDS : positive := 16);
    port (
      clk : in std_ulogic;
      req : in wb_req_t;
      rsp : out wb_rsp_t);
  end component;
end package;

package body wb_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function bool_to_sl(b : boolean) return std_ulogic is
  begin
    if b then return '1'; else return '0'; end if;
  end function;

  function or_reduce(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;

  function max(a, b : natural) return natural is
  begin
    if a > b then return a; else return b; end if;
  end function;

  function to_slv(n : natural; w : positive) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(n, w));
  end function;

  function one_hot_to_index(v : std_ulogic_vector) return natural is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return i - v'low;
      end if;
    end loop;
    return 0;
  end function;
end package body;
