library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  type mem32_t is array (natural range <>) of std_ulogic_vector(31 downto 0);
  type mem8_t is array (natural range <>) of std_ulogic_vector(7 downto 0);

  constant HW_VERSION : std_ulogic_vector(31 downto 0) := x"01080500";
  constant XBUS_TIMEOUT : natural := 2 ** 4;

  function index_size_f(input : natural) return natural;
  function cond_sel_natural_f(cond : boolean; val_t, val_f : natural) return natural;
  function cond_sel_suv_f(cond : boolean; val_t, val_f : std_ulogic_vector) return std_ulogic_vector;
  function or_reduce_f(a : std_ulogic_vector) return std_ulogic;
  function and_reduce_f(a : std_ulogic_vector) return std_ulogic;
  function xor_reduce_f(a : std_ulogic_vector) return std_ulogic;
  function to_hexchar_f(input : std_ulogic_vector(3 downto 0)) return character;
  function bit_rev_f(input : std_ulogic_vector) return std_ulogic_vector;
  function is_power_of_two_f(input : natural) return boolean;
  function bswap32_f(input : std_ulogic_vector) return std_ulogic_vector;
  function replicate_f(input : std_ulogic; num : natural) return std_ulogic_vector;
  function mem32_init_f(init : mem32_t; depth : natural) return mem32_t;
  function mem8_bsplit_init_f(init : mem32_t; depth : natural; byte : natural) return mem8_t;
  function print_hex_f(input : std_ulogic_vector) return string;

  component soc_top is
    generic (
      CLOCK_FREQUENCY : natural;
      IMEM_EN         : boolean := true;
      IMEM_SIZE       : natural := 64;
      GPIO_NUM        : natural range 0 to 32 := 8;
      TIMER_EN        : boolean := false);
    port (
      clk_i  : in std_ulogic;
      rstn_i : in std_ulogic;
      gpio_o : out std_ulogic_vector(31 downto 0);
      done_o : out std_ulogic);
  end component;
end package;

package body soc_pkg is
  function index_size_f(input : natural) return natural is
  begin
    for i in 0 to natural'high loop
      if 2 ** i >= input then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function cond_sel_natural_f(cond : boolean; val_t, val_f : natural) return natural is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function cond_sel_suv_f(cond : boolean; val_t, val_f : std_ulogic_vector) return std_ulogic_vector is
  begin
    if cond then return val_t; else return val_f; end if;
  end function;

  function or_reduce_f(a : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic := '0';
  begin
    for i in a'range loop
      tmp_v := tmp_v or a(i);
    end loop;
    return tmp_v;
  end function;

  function and_reduce_f(a : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic := '1';
  begin
    for i in a'range loop
      tmp_v := tmp_v and a(i);
    end loop;
    return tmp_v;
  end function;

  function xor_reduce_f(a : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic := '0';
  begin
    for i in a'range loop
      tmp_v := tmp_v xor a(i);
    end loop;
    return tmp_v;
  end function;

  function to_hexchar_f(input : std_ulogic_vector(3 downto 0)) return character is
    constant HEX : string(1 to 16) := "0123456789abcdef";
  begin
    if is_x(input) then
      return '?';
    end if;
    return HEX(to_integer(unsigned(input)) + 1);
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
    if input = 0 then
      return false;
    end if;
    return (unsigned(to_unsigned(input, 32) and to_unsigned(input - 1, 32)) = 0);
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

  function replicate_f(input : std_ulogic; num : natural) return std_ulogic_vector is
    variable output_v : std_ulogic_vector(num - 1 downto 0);
  begin
    output_v := (others => input);
    return output_v;
  end function;

  function mem32_init_f(init : mem32_t; depth : natural) return mem32_t is
    variable mem_v : mem32_t(0 to depth - 1);
  begin
    mem_v := (others => (others => '0'));
    if init'length > depth then
      report "memory image larger than the memory" severity failure;
      return mem_v;
    end if;
    for i in 0 to init'length - 1 loop
      mem_v(i) := init(init'low + i);
    end loop;
    return mem_v;
  end function;

  function mem8_bsplit_init_f(init : mem32_t; depth : natural; byte : natural) return mem8_t is
    variable mem_v : mem8_t(0 to depth - 1);
  begin
    mem_v := (others => (others => '0'));
    for i in 0 to init'length - 1 loop
      exit when i >= depth;
      mem_v(i) := init(init'low + i)(byte * 8 + 7 downto byte * 8);
    end loop;
    return mem_v;
  end function;

  function print_hex_f(input : std_ulogic_vector) return string is
    constant NIB : natural := (input'length + 3) / 4;
    variable padded : std_ulogic_vector(NIB * 4 - 1 downto 0) := (others => '0');
    variable s : string(1 to NIB);
  begin
    padded(input'length - 1 downto 0) := input;
    for i in 0 to NIB - 1 loop
      s(NIB - i) := to_hexchar_f(padded(i * 4 + 3 downto i * 4));
    end loop;
    return s;
  end function;
end package body;
