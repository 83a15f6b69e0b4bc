-- A small processor-style datapath written with std_ulogic/std_ulogic_vector
-- throughout (mixed with std_logic_vector signals), helper functions in the
-- style of larger open cores, boolean generics selecting hardware.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package core_pkg is
  constant XLEN : natural := 32;

  function index_size_f (input : natural) return natural;
  function cond_sel_natural_f (cond : boolean; val_t, val_f : natural) return natural;
  function cond_sel_suv_f (cond : boolean; val_t, val_f : std_ulogic_vector) return std_ulogic_vector;
  function bool_to_ulogic_f (cond : boolean) return std_ulogic;
  function or_reduce_f (a : std_ulogic_vector) return std_ulogic;
  function and_reduce_f (a : std_ulogic_vector) return std_ulogic;
  function bit_rev_f (input : std_ulogic_vector) return std_ulogic_vector;
  function is_power_of_two_f (input : natural) return boolean;

  -- ALU operations
  constant alu_op_add_c  : std_ulogic_vector(2 downto 0) := "000";
  constant alu_op_sub_c  : std_ulogic_vector(2 downto 0) := "001";
  constant alu_op_slt_c  : std_ulogic_vector(2 downto 0) := "010";
  constant alu_op_xor_c  : std_ulogic_vector(2 downto 0) := "100";
  constant alu_op_or_c   : std_ulogic_vector(2 downto 0) := "110";
  constant alu_op_and_c  : std_ulogic_vector(2 downto 0) := "111";

  type ctrl_bus_t is record
    alu_op     : std_ulogic_vector(2 downto 0);
    alu_unsigned : std_ulogic;
    rf_we      : std_ulogic;
    rf_rd      : std_ulogic_vector(4 downto 0);
    rf_rs1     : std_ulogic_vector(4 downto 0);
    rf_rs2     : std_ulogic_vector(4 downto 0);
    use_imm    : std_ulogic;
    imm        : std_ulogic_vector(XLEN - 1 downto 0);
  end record;

  constant ctrl_bus_zero_c : ctrl_bus_t := (
    alu_op => alu_op_add_c,
    imm    => (others => '0'),
    rf_rd | rf_rs1 | rf_rs2 => (others => '0'),
    others => '0');
end package;

package body core_pkg is
  function index_size_f (input : natural) return natural is
  begin
    for i in 0 to natural'high loop
      if 2 ** i >= input then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function cond_sel_natural_f (cond : boolean; val_t, val_f : natural) return natural is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function cond_sel_suv_f (cond : boolean; val_t, val_f : std_ulogic_vector) return std_ulogic_vector is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function bool_to_ulogic_f (cond : boolean) return std_ulogic is
  begin
    if cond then return '1'; else return '0'; end if;
  end function;

  function or_reduce_f (a : std_ulogic_vector) return std_ulogic is
    variable tmp : std_ulogic := '0';
  begin
    for i in a'range loop
      tmp := tmp or a(i);
    end loop;
    return tmp;
  end function;

  function and_reduce_f (a : std_ulogic_vector) return std_ulogic is
  begin
    return and a;
  end function;

  function bit_rev_f (input : std_ulogic_vector) return std_ulogic_vector is
    variable output : std_ulogic_vector(input'range);
  begin
    for i in 0 to input'length - 1 loop
      output(input'length - i - 1) := input(i);
    end loop;
    return output;
  end function;

  function is_power_of_two_f (input : natural) return boolean is
  begin
    if input = 0 then
      return false;
    end if;
    return (input mod 2 = 0 and is_power_of_two_f(input / 2)) or input = 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_pkg.all;

entity core_regfile is
  generic (RF_RS3_EN : boolean := false; RVE : boolean := false);
  port (
    clk_i  : in  std_ulogic;
    ctrl_i : in  ctrl_bus_t;
    rd_i   : in  std_ulogic_vector(XLEN - 1 downto 0);
    rs1_o  : out std_ulogic_vector(XLEN - 1 downto 0);
    rs2_o  : out std_ulogic_vector(XLEN - 1 downto 0)
  );
end entity;

architecture rtl of core_regfile is
  constant addr_bits_c : natural := cond_sel_natural_f(RVE, 4, 5);
  type reg_file_t is array ((2 ** addr_bits_c) - 1 downto 0) of std_ulogic_vector(XLEN - 1 downto 0);
  signal reg_file : reg_file_t;
  signal rd_zero  : std_ulogic;
begin
  rd_zero <= bool_to_ulogic_f(unsigned(ctrl_i.rf_rd(addr_bits_c - 1 downto 0)) = 0);

  rf_access : process (clk_i)
  begin
    if rising_edge(clk_i) then
      if (ctrl_i.rf_we = '1') and (rd_zero = '0') then
        reg_file(to_integer(unsigned(ctrl_i.rf_rd(addr_bits_c - 1 downto 0)))) <= rd_i;
      end if;
      rs1_o <= reg_file(to_integer(unsigned(ctrl_i.rf_rs1(addr_bits_c - 1 downto 0))));
      rs2_o <= reg_file(to_integer(unsigned(ctrl_i.rf_rs2(addr_bits_c - 1 downto 0))));
    end if;
  end process rf_access;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_pkg.all;

entity core_alu is
  generic (FAST_SHIFT_EN : boolean := true);
  port (
    ctrl_i : in  ctrl_bus_t;
    rs1_i  : in  std_ulogic_vector(XLEN - 1 downto 0);
    rs2_i  : in  std_ulogic_vector(XLEN - 1 downto 0);
    res_o  : out std_ulogic_vector(XLEN - 1 downto 0);
    cmp_o  : out std_ulogic_vector(1 downto 0)
  );
end entity;

architecture rtl of core_alu is
  signal opb     : std_ulogic_vector(XLEN - 1 downto 0);
  signal addsub  : std_ulogic_vector(XLEN downto 0);
  signal cmp_ext : std_ulogic_vector(1 downto 0);
  signal less    : std_ulogic;
begin
  opb <= ctrl_i.imm when ctrl_i.use_imm = '1' else rs2_i;

  cmp_ext(0) <= rs1_i(rs1_i'left) and not ctrl_i.alu_unsigned;
  cmp_ext(1) <= opb(opb'left) and not ctrl_i.alu_unsigned;

  addsub_core : process (rs1_i, opb, ctrl_i, cmp_ext)
    variable op_a_v, op_b_v : std_ulogic_vector(XLEN downto 0);
  begin
    op_a_v := cmp_ext(0) & rs1_i;
    op_b_v := cmp_ext(1) & opb;
    if ctrl_i.alu_op = alu_op_add_c then
      addsub <= std_ulogic_vector(unsigned(op_a_v) + unsigned(op_b_v));
    else
      addsub <= std_ulogic_vector(unsigned(op_a_v) - unsigned(op_b_v));
    end if;
  end process;

  less <= addsub(addsub'left);
  cmp_o(0) <= bool_to_ulogic_f(rs1_i = opb);
  cmp_o(1) <= less;

  alu_core : process (ctrl_i, addsub, rs1_i, opb, less)
  begin
    case ctrl_i.alu_op is
      when alu_op_add_c | alu_op_sub_c => res_o <= addsub(XLEN - 1 downto 0);
      when alu_op_slt_c => res_o <= (0 => less, others => '0');
      when alu_op_xor_c => res_o <= rs1_i xor opb;
      when alu_op_or_c  => res_o <= rs1_i or opb;
      when alu_op_and_c => res_o <= rs1_i and opb;
      when others       => res_o <= (others => '-');
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_pkg.all;

entity core_top is
  generic (RVE : boolean := false);
  port (
    clk   : in  std_logic;
    ctrl  : in  ctrl_bus_t;
    wdata : in  std_logic_vector(31 downto 0);
    res   : out std_logic_vector(31 downto 0);
    flags : out std_logic_vector(1 downto 0);
    pow2  : out std_logic
  );
end entity;

architecture rtl of core_top is
  signal rs1, rs2 : std_logic_vector(XLEN - 1 downto 0);
  signal alu_res  : std_ulogic_vector(XLEN - 1 downto 0);
begin
  rf : entity work.core_regfile
    generic map (RF_RS3_EN => false, RVE => RVE)
    port map (clk_i => clk, ctrl_i => ctrl, rd_i => wdata, rs1_o => rs1, rs2_o => rs2);

  alu : entity work.core_alu
    port map (ctrl_i => ctrl, rs1_i => rs1, rs2_i => rs2, res_o => alu_res, cmp_o => flags);

  res  <= bit_rev_f(alu_res) when ctrl.alu_unsigned = '1' else std_logic_vector(alu_res);
  pow2 <= bool_to_ulogic_f(is_power_of_two_f(to_integer(unsigned(wdata(7 downto 0)))))
          and or_reduce_f(wdata) and not and_reduce_f(wdata);
end architecture;
