-- A processor core in the style of small open-source RISC-V SoCs: one large package of constants, control records and helper functions, used by an ALU, register file, decoder with CSRs, bus gateway, GPIO and top
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r3_cpu_pkg is
  constant XLEN : natural := 32;
  constant HW_VERSION : std_ulogic_vector(31 downto 0) := x"01090304";
  constant ARCH_ID : natural := 19;

  -- address space
  constant mem_ext_base_c : std_ulogic_vector(31 downto 0) := x"00000000";
  constant io_base_c      : std_ulogic_vector(31 downto 0) := x"ffffe000";
  constant io_size_c      : natural := 8 * 1024;
  constant gpio_base_c    : std_ulogic_vector(31 downto 0) := x"fffffc00";
  constant uart0_base_c   : std_ulogic_vector(31 downto 0) := x"fffff500";
  constant mtime_base_c   : std_ulogic_vector(31 downto 0) := x"fffff400";

  -- opcodes
  constant opcode_lsb_c : natural := 0;
  constant opcode_msb_c : natural := 6;
  constant funct3_lsb_c : natural := 12;
  constant funct3_msb_c : natural := 14;
  constant funct7_lsb_c : natural := 25;
  constant funct7_msb_c : natural := 31;
  constant instr_rd_lsb_c  : natural := 7;
  constant instr_rd_msb_c  : natural := 11;
  constant instr_rs1_lsb_c : natural := 15;
  constant instr_rs1_msb_c : natural := 19;
  constant instr_rs2_lsb_c : natural := 20;
  constant instr_rs2_msb_c : natural := 24;
  constant instr_imm12_lsb_c : natural := 20;
  constant instr_imm12_msb_c : natural := 31;

  constant opcode_load_c   : std_ulogic_vector(6 downto 0) := "0000011";
  constant opcode_store_c  : std_ulogic_vector(6 downto 0) := "0100011";
  constant opcode_alui_c   : std_ulogic_vector(6 downto 0) := "0010011";
  constant opcode_alu_c    : std_ulogic_vector(6 downto 0) := "0110011";
  constant opcode_lui_c    : std_ulogic_vector(6 downto 0) := "0110111";
  constant opcode_auipc_c  : std_ulogic_vector(6 downto 0) := "0010111";
  constant opcode_jal_c    : std_ulogic_vector(6 downto 0) := "1101111";
  constant opcode_jalr_c   : std_ulogic_vector(6 downto 0) := "1100111";
  constant opcode_branch_c : std_ulogic_vector(6 downto 0) := "1100011";
  constant opcode_fence_c  : std_ulogic_vector(6 downto 0) := "0001111";
  constant opcode_system_c : std_ulogic_vector(6 downto 0) := "1110011";

  constant funct3_sadd_c : std_ulogic_vector(2 downto 0) := "000";
  constant funct3_sll_c  : std_ulogic_vector(2 downto 0) := "001";
  constant funct3_slt_c  : std_ulogic_vector(2 downto 0) := "010";
  constant funct3_sltu_c : std_ulogic_vector(2 downto 0) := "011";
  constant funct3_xor_c  : std_ulogic_vector(2 downto 0) := "100";
  constant funct3_sr_c   : std_ulogic_vector(2 downto 0) := "101";
  constant funct3_or_c   : std_ulogic_vector(2 downto 0) := "110";
  constant funct3_and_c  : std_ulogic_vector(2 downto 0) := "111";

  -- CSRs
  constant csr_mstatus_c  : std_ulogic_vector(11 downto 0) := x"300";
  constant csr_misa_c     : std_ulogic_vector(11 downto 0) := x"301";
  constant csr_mie_c      : std_ulogic_vector(11 downto 0) := x"304";
  constant csr_mtvec_c    : std_ulogic_vector(11 downto 0) := x"305";
  constant csr_mscratch_c : std_ulogic_vector(11 downto 0) := x"340";
  constant csr_mepc_c     : std_ulogic_vector(11 downto 0) := x"341";
  constant csr_mcause_c   : std_ulogic_vector(11 downto 0) := x"342";
  constant csr_mtval_c    : std_ulogic_vector(11 downto 0) := x"343";
  constant csr_mip_c      : std_ulogic_vector(11 downto 0) := x"344";
  constant csr_mcycle_c   : std_ulogic_vector(11 downto 0) := x"b00";
  constant csr_minstret_c : std_ulogic_vector(11 downto 0) := x"b02";
  constant csr_mhartid_c  : std_ulogic_vector(11 downto 0) := x"f14";

  -- control bus: record of bits
  type ctrl_bus_t is record
    rf_wb_en     : std_ulogic;
    rf_rs1       : std_ulogic_vector(4 downto 0);
    rf_rs2       : std_ulogic_vector(4 downto 0);
    rf_rd        : std_ulogic_vector(4 downto 0);
    rf_zero_we   : std_ulogic;
    alu_op       : std_ulogic_vector(2 downto 0);
    alu_sub      : std_ulogic;
    alu_opa_mux  : std_ulogic;
    alu_opb_mux  : std_ulogic;
    alu_unsigned : std_ulogic;
    alu_cp_trig  : std_ulogic_vector(5 downto 0);
    lsu_req      : std_ulogic;
    lsu_rw       : std_ulogic;
    lsu_mo_we    : std_ulogic;
    ir_funct3    : std_ulogic_vector(2 downto 0);
    ir_funct12   : std_ulogic_vector(11 downto 0);
    ir_opcode    : std_ulogic_vector(6 downto 0);
    cpu_priv     : std_ulogic;
    cpu_sleep    : std_ulogic;
    cpu_trap     : std_ulogic;
  end record;

  constant ctrl_bus_zero_c : ctrl_bus_t := (
    rf_rs1 => (others => '0'), rf_rs2 => (others => '0'), rf_rd => (others => '0'),
    alu_op => (others => '0'), alu_cp_trig => (others => '0'),
    ir_funct3 => (others => '0'), ir_funct12 => (others => '0'), ir_opcode => (others => '0'),
    others => '0');

  constant alu_op_add_c  : std_ulogic_vector(2 downto 0) := "000";
  constant alu_op_slt_c  : std_ulogic_vector(2 downto 0) := "010";
  constant alu_op_cp_c   : std_ulogic_vector(2 downto 0) := "011";
  constant alu_op_xor_c  : std_ulogic_vector(2 downto 0) := "100";
  constant alu_op_movb_c : std_ulogic_vector(2 downto 0) := "101";
  constant alu_op_or_c   : std_ulogic_vector(2 downto 0) := "110";
  constant alu_op_and_c  : std_ulogic_vector(2 downto 0) := "111";

  -- bus request / response
  type bus_req_t is record
    addr  : std_ulogic_vector(31 downto 0);
    data  : std_ulogic_vector(31 downto 0);
    ben   : std_ulogic_vector(3 downto 0);
    stb   : std_ulogic;
    rw    : std_ulogic;
    src   : std_ulogic;
    priv  : std_ulogic;
    rvso  : std_ulogic;
  end record;
  type bus_rsp_t is record
    data : std_ulogic_vector(31 downto 0);
    ack  : std_ulogic;
    err  : std_ulogic;
  end record;
  constant rsp_terminate_c : bus_rsp_t := (data => (others => '0'), ack => '0', err => '0');
  type bus_req_arr_t is array (natural range <>) of bus_req_t;
  type bus_rsp_arr_t is array (natural range <>) of bus_rsp_t;

  type trap_id_t is (TRAP_NONE, TRAP_IMA, TRAP_IAF, TRAP_ILL, TRAP_BRK, TRAP_ENV, TRAP_IRQ);
  type trap_code_arr_t is array (trap_id_t) of std_ulogic_vector(6 downto 0);
  constant trap_code_c : trap_code_arr_t := (
    TRAP_NONE => "0000000", TRAP_IMA => "0000000", TRAP_IAF => "0000001",
    TRAP_ILL => "0000010", TRAP_BRK => "0000011", TRAP_ENV => "0001011", TRAP_IRQ => "1000111");

  -- helper functions
  function index_size_f(input : natural) return natural;
  function cond_sel_natural_f(cond : boolean; val_t : natural; val_f : natural) return natural;
  function cond_sel_int_f(cond : boolean; val_t : integer; val_f : integer) return integer;
  function cond_sel_suv_f(cond : boolean; val_t : std_ulogic_vector; val_f : std_ulogic_vector) return std_ulogic_vector;
  function cond_sel_string_f(cond : boolean; val_t : string; val_f : string) return string;
  function bool_to_ulogic_f(cond : boolean) return std_ulogic;
  function or_reduce_f(input : std_ulogic_vector) return std_ulogic;
  function and_reduce_f(input : std_ulogic_vector) return std_ulogic;
  function xor_reduce_f(input : std_ulogic_vector) return std_ulogic;
  function to_hexchar_f(input : std_ulogic_vector(3 downto 0)) return character;
  function to_hexstring32_f(input : std_ulogic_vector(31 downto 0)) return string;
  function hexchar_to_stdulogicvector_f(input : character) return std_ulogic_vector;
  function bit_rev_f(input : std_ulogic_vector) return std_ulogic_vector;
  function is_power_of_two_f(input : natural) return boolean;
  function bswap32_f(input : std_ulogic_vector) return std_ulogic_vector;
  function leading_zeros_f(input : std_ulogic_vector) return natural;
  function popcount_f(input : std_ulogic_vector) return natural;
  impure function mem32_init_f(init : std_ulogic_vector; depth : natural) return std_ulogic_vector;
end package r3_cpu_pkg;

package body r3_cpu_pkg is
  function index_size_f(input : natural) return natural is
  begin
    for i in 0 to natural'high loop
      if (2 ** i >= input) then
        return i;
      end if;
    end loop;
    return 0;
  end function index_size_f;

  function cond_sel_natural_f(cond : boolean; val_t : natural; val_f : natural) return natural is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function cond_sel_int_f(cond : boolean; val_t : integer; val_f : integer) return integer is
  begin
    if (cond = true) then
      return val_t;
    else
      return val_f;
    end if;
  end function;

  function cond_sel_suv_f(cond : boolean; val_t : std_ulogic_vector; val_f : std_ulogic_vector) return std_ulogic_vector is
  begin
    if cond then return val_t; end if;
    return val_f;
  end function;

  function cond_sel_string_f(cond : boolean; val_t : string; val_f : string) return string is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function bool_to_ulogic_f(cond : boolean) return std_ulogic is
  begin
    if cond then return '1'; else return '0'; end if;
  end function;

  function or_reduce_f(input : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic;
  begin
    tmp_v := '0';
    for i in input'range loop
      tmp_v := tmp_v or input(i);
    end loop;
    return tmp_v;
  end function;

  function and_reduce_f(input : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic := '1';
  begin
    for i in input'range loop tmp_v := tmp_v and input(i); end loop;
    return tmp_v;
  end function;

  function xor_reduce_f(input : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic := '0';
  begin
    for i in input'low to input'high loop tmp_v := tmp_v xor input(i); end loop;
    return tmp_v;
  end function;

  function to_hexchar_f(input : std_ulogic_vector(3 downto 0)) return character is
    variable hex_v : string(1 to 16);
  begin
    hex_v := "0123456789abcdef";
    if (is_x(input)) then
      return '?';
    end if;
    return hex_v(to_integer(unsigned(input)) + 1);
  end function;

  function to_hexstring32_f(input : std_ulogic_vector(31 downto 0)) return string is
    variable res_v : string(1 to 8);
  begin
    for i in 0 to 7 loop
      res_v(8 - i) := to_hexchar_f(input(i * 4 + 3 downto i * 4));
    end loop;
    return res_v;
  end function;

  function hexchar_to_stdulogicvector_f(input : character) return std_ulogic_vector is
    variable res_v : std_ulogic_vector(3 downto 0);
  begin
    case input is
      when '0' => res_v := x"0";
      when '1' => res_v := x"1";
      when '2' | '3' => res_v := x"2";
      when 'a' | 'A' => res_v := x"a";
      when 'f' | 'F' => res_v := x"f";
      when others => res_v := (others => '0');
    end case;
    return res_v;
  end function;

  function bit_rev_f(input : std_ulogic_vector) return std_ulogic_vector is
    variable output_v : std_ulogic_vector(input'range);
  begin
    for i in 0 to input'length - 1 loop
      output_v(input'length - i - 1) := input(i);
    end loop;
    return output_v;
  end function;

  function is_power_of_two_f(input : natural) return boolean is
  begin
    if (input = 1) then return true;
    elsif ((input / 2) /= 0) and ((input mod 2) = 0) then return is_power_of_two_f(input / 2);
    else return false;
    end if;
  end function;

  function bswap32_f(input : std_ulogic_vector) return std_ulogic_vector is
    variable output_v : std_ulogic_vector(input'range);
  begin
    output_v(07 downto 00) := input(31 downto 24);
    output_v(15 downto 08) := input(23 downto 16);
    output_v(23 downto 16) := input(15 downto 08);
    output_v(31 downto 24) := input(07 downto 00);
    return output_v;
  end function;

  function leading_zeros_f(input : std_ulogic_vector) return natural is
    variable cnt : natural := 0;
  begin
    for i in input'range loop
      exit when input(i) = '1';
      cnt := cnt + 1;
    end loop;
    return cnt;
  end function;

  function popcount_f(input : std_ulogic_vector) return natural is
    variable input_v : std_ulogic_vector(input'length - 1 downto 0);
    variable cnt_v : natural range 0 to input'length;
  begin
    input_v := input;
    cnt_v := 0;
    for i in input_v'length - 1 downto 0 loop
      if (input_v(i) = '1') then cnt_v := cnt_v + 1; end if;
    end loop;
    return cnt_v;
  end function;

  impure function mem32_init_f(init : std_ulogic_vector; depth : natural) return std_ulogic_vector is
    variable mem_v : std_ulogic_vector(depth * 32 - 1 downto 0);
  begin
    mem_v := (others => '0');
    if (init'length > mem_v'length) then
      return mem_v;
    end if;
    mem_v(init'length - 1 downto 0) := init;
    return mem_v;
  end function;
end package body r3_cpu_pkg;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_cpu_pkg.all;

entity r3_cpu_alu is
  generic (
    EN_ZBB  : boolean := false;
    EN_ZICOND : boolean := true;
    XLEN_G : natural := XLEN
  );
  port (
    clk_i  : in  std_ulogic;
    rstn_i : in  std_ulogic;
    ctrl_i : in  ctrl_bus_t;
    rs1_i  : in  std_ulogic_vector(XLEN_G - 1 downto 0);
    rs2_i  : in  std_ulogic_vector(XLEN_G - 1 downto 0);
    pc_i   : in  std_ulogic_vector(XLEN_G - 1 downto 0);
    imm_i  : in  std_ulogic_vector(XLEN_G - 1 downto 0);
    cmp_o  : out std_ulogic_vector(1 downto 0);
    res_o  : out std_ulogic_vector(XLEN_G - 1 downto 0);
    add_o  : out std_ulogic_vector(XLEN_G - 1 downto 0);
    cp_done_o : out std_ulogic
  );
end entity r3_cpu_alu;

architecture r3_cpu_alu_rtl of r3_cpu_alu is
  constant cmp_equal_c : natural := 0;
  constant cmp_less_c  : natural := 1;
  signal opa, opb : std_ulogic_vector(XLEN_G - 1 downto 0);
  signal cmp_rs1, cmp_rs2 : std_ulogic_vector(XLEN_G downto 0);
  signal cmp : std_ulogic_vector(1 downto 0);
  signal addsub_res : std_ulogic_vector(XLEN_G downto 0);
  signal cp_res : std_ulogic_vector(XLEN_G - 1 downto 0);
  type cp_data_t is array (0 to 5) of std_ulogic_vector(XLEN_G - 1 downto 0);
  signal cp_result : cp_data_t;
  signal cp_valid : std_ulogic_vector(5 downto 0);
  alias funct3 : std_ulogic_vector(2 downto 0) is ctrl_i.ir_funct3;
  alias unsigned_op is ctrl_i.alu_unsigned;
begin
  cmp_rs1 <= (rs1_i(rs1_i'left) and (not unsigned_op)) & rs1_i;
  cmp_rs2 <= (rs2_i(rs2_i'left) and (not ctrl_i.alu_unsigned)) & rs2_i;
  cmp(cmp_equal_c) <= '1' when (rs1_i = rs2_i) else '0';
  cmp(cmp_less_c)  <= '1' when (signed(cmp_rs1) < signed(cmp_rs2)) else '0';
  cmp_o <= cmp;

  opa <= pc_i when (ctrl_i.alu_opa_mux = '1') else rs1_i;
  opb <= imm_i when (ctrl_i.alu_opb_mux = '1') else rs2_i;

  binary_arithmetic_core: process(ctrl_i, opa, opb)
    variable opa_v, opb_v : std_ulogic_vector(XLEN_G downto 0);
  begin
    opa_v := (opa(opa'left) and (not ctrl_i.alu_unsigned)) & opa;
    opb_v := (opb(opb'left) and (not ctrl_i.alu_unsigned)) & opb;
    if (ctrl_i.alu_sub = '1') then
      addsub_res <= std_ulogic_vector(unsigned(opa_v) - unsigned(opb_v));
    else
      addsub_res <= std_ulogic_vector(unsigned(opa_v) + unsigned(opb_v));
    end if;
  end process binary_arithmetic_core;
  add_o <= addsub_res(XLEN_G - 1 downto 0);

  alu_core: process(ctrl_i, addsub_res, cp_res, rs1_i, opb)
  begin
    case ctrl_i.alu_op is
      when alu_op_add_c  => res_o <= addsub_res(XLEN_G - 1 downto 0);
      when alu_op_slt_c  => res_o <= (others => '0'); res_o(0) <= addsub_res(addsub_res'left);
      when alu_op_cp_c   => res_o <= cp_res;
      when alu_op_xor_c  => res_o <= rs1_i xor opb;
      when alu_op_movb_c => res_o <= opb;
      when alu_op_or_c   => res_o <= rs1_i or opb;
      when alu_op_and_c  => res_o <= rs1_i and opb;
      when others        => res_o <= addsub_res(XLEN_G - 1 downto 0);
    end case;
  end process alu_core;

  cp_res <= cp_result(0) or cp_result(1) or cp_result(2) or cp_result(3) or cp_result(4) or cp_result(5);
  cp_done_o <= or_reduce_f(cp_valid);

  shifter: process(clk_i, rstn_i)
    variable amount : natural range 0 to XLEN_G - 1;
  begin
    if (rstn_i = '0') then
      cp_result(0) <= (others => '0');
      cp_valid(0) <= '0';
    elsif rising_edge(clk_i) then
      cp_valid(0) <= ctrl_i.alu_cp_trig(0);
      amount := to_integer(unsigned(opb(index_size_f(XLEN_G) - 1 downto 0)));
      case funct3 is
        when funct3_sll_c => cp_result(0) <= std_ulogic_vector(shift_left(unsigned(rs1_i), amount));
        when funct3_sr_c =>
          if ctrl_i.ir_funct12(10) = '1' then
            cp_result(0) <= std_ulogic_vector(shift_right(signed(rs1_i), amount));
          else
            cp_result(0) <= std_ulogic_vector(shift_right(unsigned(rs1_i), amount));
          end if;
        when others => null;
      end case;
    end if;
  end process shifter;

  zbb_enabled:
  if EN_ZBB generate
    process(clk_i)
    begin
      if rising_edge(clk_i) then
        cp_valid(1) <= ctrl_i.alu_cp_trig(1);
        case ctrl_i.ir_funct12(11 downto 5) is
          when "0110000" =>
            cp_result(1) <= std_ulogic_vector(to_unsigned(leading_zeros_f(rs1_i), XLEN_G));
          when "0110100" => cp_result(1) <= bswap32_f(rs1_i);
          when "0010100" =>
            cp_result(1) <= std_ulogic_vector(to_unsigned(popcount_f(rs1_i), XLEN_G));
          when others => cp_result(1) <= bit_rev_f(rs1_i);
        end case;
      end if;
    end process;
  else generate
    cp_result(1) <= (others => '0');
    cp_valid(1) <= '0';
  end generate zbb_enabled;

  zicond_gen: if EN_ZICOND generate
    cp_result(2) <= rs1_i when (or_reduce_f(rs2_i) = '1') xor (funct3(1) = '1') else (others => '0');
    cp_valid(2) <= ctrl_i.alu_cp_trig(2);
  end generate;
  zicond_off: if not EN_ZICOND generate
    cp_result(2) <= (others => '0');
    cp_valid(2) <= '0';
  end generate;

  unused: for i in 3 to 5 generate
    cp_result(i) <= (others => '0');
    cp_valid(i) <= '0';
  end generate;
end architecture r3_cpu_alu_rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library work;
use work.r3_cpu_pkg.all;

entity r3_cpu_regfile is
  generic (RVE : boolean := false; RS3_EN : boolean := false);
  port (
    clk_i  : in  std_ulogic;
    ctrl_i : in  ctrl_bus_t;
    alu_i  : in  std_ulogic_vector(XLEN - 1 downto 0);
    mem_i  : in  std_ulogic_vector(XLEN - 1 downto 0);
    csr_i  : in  std_ulogic_vector(XLEN - 1 downto 0);
    rs1_o  : out std_ulogic_vector(XLEN - 1 downto 0);
    rs2_o  : out std_ulogic_vector(XLEN - 1 downto 0)
  );
end entity;

architecture r3_cpu_regfile_rtl of r3_cpu_regfile is
  constant addr_bits_c : natural := cond_sel_natural_f(RVE, 4, 5);
  type reg_file_t is array (2 ** addr_bits_c - 1 downto 0) of std_ulogic_vector(XLEN - 1 downto 0);
  signal reg_file : reg_file_t;
  signal rf_wdata : std_ulogic_vector(XLEN - 1 downto 0);
  signal rf_we : std_ulogic;
  signal opa_addr : std_ulogic_vector(addr_bits_c - 1 downto 0);
begin
  with std_ulogic_vector'(ctrl_i.rf_zero_we & ctrl_i.lsu_req) select rf_wdata <=
    mem_i when "01",
    csr_i when "10",
    alu_i when others;

  rf_we <= (ctrl_i.rf_wb_en and or_reduce_f(ctrl_i.rf_rd(addr_bits_c - 1 downto 0))) or ctrl_i.rf_zero_we;
  opa_addr <= ctrl_i.rf_rd(addr_bits_c - 1 downto 0) when (ctrl_i.rf_zero_we = '1') else
              ctrl_i.rf_rs1(addr_bits_c - 1 downto 0);

  register_file_access: process(clk_i)
  begin
    if rising_edge(clk_i) then
      if (rf_we = '1') then
        reg_file(to_integer(unsigned(opa_addr))) <= rf_wdata;
      end if;
      rs1_o <= reg_file(to_integer(unsigned(opa_addr)));
      rs2_o <= reg_file(to_integer(unsigned(ctrl_i.rf_rs2(addr_bits_c - 1 downto 0))));
    end if;
  end process register_file_access;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_cpu_pkg.all;

entity r3_cpu_decoder is
  generic (EN_M : boolean := true; EN_C : boolean := false; HART_ID : std_ulogic_vector(31 downto 0) := x"00000000");
  port (
    clk_i      : in  std_ulogic;
    rstn_i     : in  std_ulogic;
    instr_i    : in  std_ulogic_vector(31 downto 0);
    csr_wdata_i : in std_ulogic_vector(31 downto 0);
    ctrl_o     : out ctrl_bus_t;
    imm_o      : out std_ulogic_vector(31 downto 0);
    csr_rdata_o : out std_ulogic_vector(31 downto 0);
    illegal_o  : out std_ulogic;
    trap_o     : out trap_id_t
  );
end entity;

architecture r3_cpu_decoder_rtl of r3_cpu_decoder is
  type csr_t is record
    mstatus_mie  : std_ulogic;
    mstatus_mpie : std_ulogic;
    mie_msi      : std_ulogic;
    mie_mti      : std_ulogic;
    mtvec        : std_ulogic_vector(31 downto 0);
    mscratch     : std_ulogic_vector(31 downto 0);
    mepc         : std_ulogic_vector(31 downto 0);
    mcause       : std_ulogic_vector(5 downto 0);
    mtval        : std_ulogic_vector(31 downto 0);
    mcycle       : unsigned(31 downto 0);
  end record;
  signal csr : csr_t;
  signal ctrl : ctrl_bus_t;
  alias opcode : std_ulogic_vector(6 downto 0) is instr_i(opcode_msb_c downto opcode_lsb_c);
  alias funct3 : std_ulogic_vector is instr_i(funct3_msb_c downto funct3_lsb_c);
  alias csr_addr : std_ulogic_vector(11 downto 0) is instr_i(instr_imm12_msb_c downto instr_imm12_lsb_c);
  constant misa_c : std_ulogic_vector(31 downto 0) := "01" & "0000" & x"0000" &
    bool_to_ulogic_f(EN_M) & "0000" & "1" & "0" & bool_to_ulogic_f(EN_C) & "00";
begin
  imm_gen: process(instr_i)
  begin
    case opcode is
      when opcode_store_c =>
        imm_o(31 downto 11) <= (others => instr_i(31));
        imm_o(10 downto 05) <= instr_i(30 downto 25);
        imm_o(04 downto 00) <= instr_i(11 downto 07);
      when opcode_branch_c =>
        imm_o <= (31 downto 12 => instr_i(31), 11 => instr_i(7), 10 downto 5 => instr_i(30 downto 25),
                  4 downto 1 => instr_i(11 downto 8), 0 => '0');
      when opcode_lui_c | opcode_auipc_c =>
        imm_o <= instr_i(31 downto 12) & x"000";
      when opcode_jal_c =>
        imm_o <= (31 downto 20 => instr_i(31)) & instr_i(19 downto 12) & instr_i(20) & instr_i(30 downto 21) & '0';
      when others =>
        imm_o <= std_ulogic_vector(resize(signed(instr_i(31 downto 20)), 32));
    end case;
  end process;

  decode: process(instr_i, funct3)
    variable ill : std_ulogic;
  begin
    ctrl <= ctrl_bus_zero_c;
    ctrl.ir_opcode <= opcode;
    ctrl.ir_funct3 <= funct3;
    ctrl.ir_funct12 <= instr_i(instr_imm12_msb_c downto instr_imm12_lsb_c);
    ctrl.rf_rs1 <= instr_i(instr_rs1_msb_c downto instr_rs1_lsb_c);
    ctrl.rf_rs2 <= instr_i(instr_rs2_msb_c downto instr_rs2_lsb_c);
    ctrl.rf_rd  <= instr_i(instr_rd_msb_c downto instr_rd_lsb_c);
    ill := '0';
    case opcode(6 downto 2) is
      when "01100" | "00100" =>
        ctrl.rf_wb_en <= '1';
        ctrl.alu_opb_mux <= not opcode(5);
        case funct3 is
          when funct3_sadd_c =>
            ctrl.alu_op <= alu_op_add_c;
            ctrl.alu_sub <= opcode(5) and instr_i(30);
          when funct3_slt_c | funct3_sltu_c =>
            ctrl.alu_op <= alu_op_slt_c;
            ctrl.alu_sub <= '1';
            ctrl.alu_unsigned <= funct3(0);
          when funct3_xor_c => ctrl.alu_op <= alu_op_xor_c;
          when funct3_or_c  => ctrl.alu_op <= alu_op_or_c;
          when funct3_and_c => ctrl.alu_op <= alu_op_and_c;
          when funct3_sll_c | funct3_sr_c =>
            ctrl.alu_op <= alu_op_cp_c;
            ctrl.alu_cp_trig(0) <= '1';
          when others => ill := '1';
        end case;
      when "01101" | "00101" =>
        ctrl.rf_wb_en <= '1';
        ctrl.alu_opa_mux <= not opcode(5);
        ctrl.alu_op <= alu_op_movb_c;
      when opcode_load_c(6 downto 2) =>
        ctrl.lsu_req <= '1';
        ctrl.alu_opb_mux <= '1';
      when opcode_store_c(6 downto 2) =>
        ctrl.lsu_req <= '1';
        ctrl.lsu_rw <= '1';
      when "11000" | "11011" | "11001" =>
        ctrl.alu_sub <= '1';
      when "11100" =>
        if funct3 = "000" then
          case instr_i(instr_imm12_msb_c downto instr_imm12_lsb_c) is
            when x"000" | x"001" => ctrl.cpu_trap <= '1';
            when x"302" => ctrl.cpu_priv <= '1';
            when x"105" => ctrl.cpu_sleep <= '1';
            when others => ill := '1';
          end case;
        end if;
      when others => ill := '1';
    end case;
    illegal_o <= ill;
  end process decode;
  ctrl_o <= ctrl;

  trap_o <= TRAP_ILL when (ctrl.cpu_trap = '1') else TRAP_NONE;

  csr_write: process(rstn_i, clk_i)
  begin
    if (rstn_i = '0') then
      csr.mstatus_mie <= '0';
      csr.mstatus_mpie <= '0';
      csr.mie_msi <= '0';
      csr.mie_mti <= '0';
      csr.mtvec <= (others => '0');
      csr.mscratch <= x"19880704";
      csr.mepc <= (others => '0');
      csr.mcause <= (others => '0');
      csr.mtval <= (others => '0');
      csr.mcycle <= (others => '0');
    elsif rising_edge(clk_i) then
      csr.mcycle <= csr.mcycle + 1;
      if (opcode = opcode_system_c) and (funct3 /= "000") then
        case csr_addr is
          when csr_mstatus_c =>
            csr.mstatus_mie  <= csr_wdata_i(3);
            csr.mstatus_mpie <= csr_wdata_i(7);
          when csr_mie_c =>
            csr.mie_msi <= csr_wdata_i(3);
            csr.mie_mti <= csr_wdata_i(7);
          when csr_mtvec_c => csr.mtvec <= csr_wdata_i(31 downto 2) & "00";
          when csr_mscratch_c => csr.mscratch <= csr_wdata_i;
          when csr_mepc_c => csr.mepc <= csr_wdata_i(31 downto 1) & '0';
          when csr_mcause_c => csr.mcause <= csr_wdata_i(31) & csr_wdata_i(4 downto 0);
          when csr_mtval_c => csr.mtval <= csr_wdata_i;
          when others => null;
        end case;
      end if;
    end if;
  end process csr_write;

  csr_read: process(csr_addr, csr)
  begin
    csr_rdata_o <= (others => '0');
    case csr_addr is
      when x"300" =>
        csr_rdata_o(3) <= csr.mstatus_mie;
        csr_rdata_o(7) <= csr.mstatus_mpie;
        csr_rdata_o(12 downto 11) <= (others => '1');
      when x"301" => csr_rdata_o <= misa_c;
      when x"304" => csr_rdata_o(3) <= csr.mie_msi; csr_rdata_o(7) <= csr.mie_mti;
      when x"305" => csr_rdata_o <= csr.mtvec;
      when x"340" => csr_rdata_o <= csr.mscratch;
      when x"341" => csr_rdata_o <= csr.mepc;
      when x"342" => csr_rdata_o <= csr.mcause(5) & "000" & x"000000" & csr.mcause(4 downto 0);
      when x"343" => csr_rdata_o <= csr.mtval;
      when x"b00" | x"c00" => csr_rdata_o <= std_ulogic_vector(csr.mcycle);
      when x"f11" => csr_rdata_o <= x"00000000";
      when x"f12" => csr_rdata_o <= std_ulogic_vector(to_unsigned(ARCH_ID, 32));
      when x"f13" => csr_rdata_o <= HW_VERSION;
      when x"f14" => csr_rdata_o <= HART_ID;
      when others => null;
    end case;
  end process csr_read;
end architecture r3_cpu_decoder_rtl;

-- bus switch / gateway with record arrays
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_cpu_pkg.all;

entity r3_bus_gateway is
  generic (
    NUM_DEV : positive := 4;
    DEV_BASE : std_ulogic_vector := x"fffff000";
    DEV_SIZE : natural := 256;
    TIMEOUT : natural := 15
  );
  port (
    clk_i   : in  std_ulogic;
    rstn_i  : in  std_ulogic;
    req_i   : in  bus_req_t;
    rsp_o   : out bus_rsp_t;
    dev_req_o : out bus_req_arr_t(0 to NUM_DEV - 1);
    dev_rsp_i : in  bus_rsp_arr_t(0 to NUM_DEV - 1)
  );
end entity;

architecture r3_bus_gateway_rtl of r3_bus_gateway is
  constant abits_c : natural := index_size_f(DEV_SIZE);
  constant sel_bits_c : natural := index_size_f(NUM_DEV);
  signal sel : std_ulogic_vector(NUM_DEV - 1 downto 0);
  signal keeper : natural range 0 to TIMEOUT;
  signal busy : std_ulogic;
  function match_f(addr : std_ulogic_vector(31 downto 0); idx : natural) return std_ulogic is
    constant base_v : unsigned(31 downto 0) := unsigned(DEV_BASE) + to_unsigned(idx * DEV_SIZE, 32);
  begin
    return bool_to_ulogic_f(addr(31 downto abits_c) = std_ulogic_vector(base_v(31 downto abits_c)));
  end function;
begin
  decode: for i in 0 to NUM_DEV - 1 generate
    sel(i) <= match_f(req_i.addr, i);
    dev_req_o(i).addr <= req_i.addr;
    dev_req_o(i).data <= req_i.data;
    dev_req_o(i).ben  <= req_i.ben;
    dev_req_o(i).stb  <= req_i.stb and sel(i);
    dev_req_o(i).rw   <= req_i.rw;
    dev_req_o(i).src  <= req_i.src;
    dev_req_o(i).priv <= req_i.priv;
    dev_req_o(i).rvso <= '0';
  end generate;

  response: process(dev_rsp_i, keeper, busy)
    variable tmp_v : bus_rsp_t;
  begin
    tmp_v := rsp_terminate_c;
    for i in dev_rsp_i'range loop
      tmp_v.data := tmp_v.data or dev_rsp_i(i).data;
      tmp_v.ack  := tmp_v.ack or dev_rsp_i(i).ack;
      tmp_v.err  := tmp_v.err or dev_rsp_i(i).err;
    end loop;
    if (busy = '1') and (keeper = TIMEOUT) then
      tmp_v.err := '1';
    end if;
    rsp_o <= tmp_v;
  end process;

  timeout_counter: process(rstn_i, clk_i)
  begin
    if (rstn_i = '0') then
      keeper <= 0;
      busy <= '0';
    elsif rising_edge(clk_i) then
      if (req_i.stb = '1') then
        busy <= '1';
        keeper <= 0;
      elsif busy = '1' then
        if keeper < TIMEOUT then keeper <= keeper + 1; end if;
        if (or_reduce_f(sel) = '0') or (keeper = TIMEOUT) then busy <= '0'; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_cpu_pkg.all;

entity r3_gpio is
  generic (NUM_IN : natural range 0 to 32 := 8; NUM_OUT : natural range 0 to 32 := 8);
  port (
    clk_i : in std_ulogic; rstn_i : in std_ulogic;
    bus_req_i : in bus_req_t; bus_rsp_o : out bus_rsp_t;
    gpio_o : out std_ulogic_vector(31 downto 0);
    gpio_i : in  std_ulogic_vector(31 downto 0)
  );
end entity;

architecture r3_gpio_rtl of r3_gpio is
  signal dout, din : std_ulogic_vector(31 downto 0);
begin
  bus_access: process(rstn_i, clk_i)
  begin
    if (rstn_i = '0') then
      dout <= (others => '0');
      bus_rsp_o <= rsp_terminate_c;
    elsif rising_edge(clk_i) then
      bus_rsp_o.ack <= bus_req_i.stb;
      bus_rsp_o.err <= '0';
      bus_rsp_o.data <= (others => '0');
      if (bus_req_i.stb = '1') then
        if (bus_req_i.rw = '1') then
          if (bus_req_i.addr(3 downto 2) = "10") then
            for i in 0 to 3 loop
              if bus_req_i.ben(i) = '1' then
                dout(i * 8 + 7 downto i * 8) <= bus_req_i.data(i * 8 + 7 downto i * 8);
              end if;
            end loop;
          end if;
        else
          case bus_req_i.addr(3 downto 2) is
            when "00" => bus_rsp_o.data(NUM_IN - 1 downto 0) <= din(NUM_IN - 1 downto 0);
            when "10" => bus_rsp_o.data(NUM_OUT - 1 downto 0) <= dout(NUM_OUT - 1 downto 0);
            when others => bus_rsp_o.data <= (others => '0');
          end case;
        end if;
      end if;
    end if;
  end process;
  din <= gpio_i when rising_edge(clk_i);
  gpio_o(NUM_OUT - 1 downto 0) <= dout(NUM_OUT - 1 downto 0);
  gpio_o(31 downto NUM_OUT) <= (others => '0');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3_cpu_pkg.all;

entity r3_soc_top is
  generic (
    CLOCK_FREQUENCY : natural := 100_000_000;
    IO_GPIO_EN : boolean := true;
    CPU_EXTENSION_RISCV_B : boolean := false;
    HART_ID : std_ulogic_vector(31 downto 0) := x"00000000"
  );
  port (
    clk_i : in std_ulogic;
    rstn_i : in std_ulogic;
    gpio_o : out std_ulogic_vector(31 downto 0);
    gpio_i : in std_ulogic_vector(31 downto 0) := (others => 'L')
  );
end entity;

architecture r3_soc_top_rtl of r3_soc_top is
  constant num_dev_c : natural := 2;
  signal ctrl : ctrl_bus_t;
  signal instr, imm, rs1, rs2, alu_res, alu_add, csr_rdata, mem_rdata : std_ulogic_vector(31 downto 0);
  signal cmp : std_ulogic_vector(1 downto 0);
  signal cp_done, illegal : std_ulogic;
  signal trap : trap_id_t;
  signal cpu_req : bus_req_t;
  signal cpu_rsp : bus_rsp_t;
  signal dev_req : bus_req_arr_t(0 to num_dev_c - 1);
  signal dev_rsp : bus_rsp_arr_t(0 to num_dev_c - 1);
  signal pc : std_ulogic_vector(31 downto 0);
begin
  decoder_inst: entity work.r3_cpu_decoder(r3_cpu_decoder_rtl)
  generic map (EN_M => true, EN_C => CPU_EXTENSION_RISCV_B, HART_ID => HART_ID)
  port map (clk_i => clk_i, rstn_i => rstn_i, instr_i => instr, csr_wdata_i => rs1,
            ctrl_o => ctrl, imm_o => imm, csr_rdata_o => csr_rdata, illegal_o => illegal, trap_o => trap);

  regfile_inst: entity work.r3_cpu_regfile
  generic map (RVE => false)
  port map (clk_i => clk_i, ctrl_i => ctrl, alu_i => alu_res, mem_i => mem_rdata, csr_i => csr_rdata,
            rs1_o => rs1, rs2_o => rs2);

  alu_inst: entity work.r3_cpu_alu(r3_cpu_alu_rtl)
  generic map (EN_ZBB => CPU_EXTENSION_RISCV_B)
  port map (clk_i => clk_i, rstn_i => rstn_i, ctrl_i => ctrl, rs1_i => rs1, rs2_i => rs2, pc_i => pc,
            imm_i => imm, cmp_o => cmp, res_o => alu_res, add_o => alu_add, cp_done_o => cp_done);

  gateway_inst: entity work.r3_bus_gateway
  generic map (NUM_DEV => num_dev_c, DEV_BASE => gpio_base_c, DEV_SIZE => 256)
  port map (clk_i => clk_i, rstn_i => rstn_i, req_i => cpu_req, rsp_o => cpu_rsp,
            dev_req_o => dev_req, dev_rsp_i => dev_rsp);

  gpio_gen: if IO_GPIO_EN generate
    gpio_inst: entity work.r3_gpio
    generic map (NUM_IN => 32, NUM_OUT => 32)
    port map (clk_i => clk_i, rstn_i => rstn_i, bus_req_i => dev_req(0), bus_rsp_o => dev_rsp(0),
              gpio_o => gpio_o, gpio_i => gpio_i);
  end generate;
  no_gpio_gen: if not IO_GPIO_EN generate
    dev_rsp(0) <= rsp_terminate_c;
    gpio_o <= (others => '0');
  end generate;
  dev_rsp(1) <= rsp_terminate_c;

  cpu_req.addr <= alu_add;
  cpu_req.data <= rs2;
  cpu_req.ben  <= (others => '1');
  cpu_req.stb  <= ctrl.lsu_req;
  cpu_req.rw   <= ctrl.lsu_rw;
  cpu_req.src  <= '0';
  cpu_req.priv <= ctrl.cpu_priv;
  cpu_req.rvso <= '0';
  mem_rdata <= cpu_rsp.data;

  fetch: process(clk_i, rstn_i)
  begin
    if rstn_i = '0' then
      pc <= mem_ext_base_c;
      instr <= (others => '0');
    elsif rising_edge(clk_i) then
      if cmp(0) = '1' and ctrl.ir_opcode = opcode_branch_c then
        pc <= alu_add;
      else
        pc <= std_ulogic_vector(unsigned(pc) + 4);
      end if;
      instr <= x"00000013";
    end if;
  end process;

  -- synthesis translate_off
  report_version: process
  begin
    report "r3 SoC: hw version 0x" & to_hexstring32_f(HW_VERSION) & ", clock " &
      integer'image(CLOCK_FREQUENCY / 1_000_000) & " MHz, " &
      cond_sel_string_f(CPU_EXTENSION_RISCV_B, "B", "no B") severity note;
    assert is_power_of_two_f(num_dev_c) report "gateway device count not a power of two" severity warning;
    wait;
  end process;
  -- synthesis translate_on
end architecture;
