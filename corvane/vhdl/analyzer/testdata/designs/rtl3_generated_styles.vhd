-- Generated-code styles: a SpinalHDL-like helper package overloaded by argument and result types, Clash-like extended identifiers beside basic ones
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r3s_enum is
  type CpuState is (IDLE, FETCH, EXEC, WB);
  function pkg_mux (sel : std_logic; one : CpuState; zero : CpuState) return CpuState;
  type Tup2 is record
    Tup2_sel0_signed : signed(7 downto 0);
    Tup2_sel1_boolean : boolean;
  end record;
end r3s_enum;

package body r3s_enum is
  function pkg_mux (sel : std_logic; one : CpuState; zero : CpuState) return CpuState is
  begin
    if sel = '1' then return one; else return zero; end if;
  end pkg_mux;
end r3s_enum;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r3s_scala2hdl is
  function pkg_extract (that : std_logic_vector; bitId : integer) return std_logic;
  function pkg_extract (that : std_logic_vector; base : unsigned; size : integer) return std_logic_vector;
  function pkg_extract (that : std_logic_vector; high : integer; low : integer) return std_logic_vector;
  function pkg_extract (that : unsigned; bitId : integer) return std_logic;
  function pkg_extract (that : unsigned; high : integer; low : integer) return unsigned;
  function pkg_cat (a : std_logic_vector; b : std_logic_vector) return std_logic_vector;
  function pkg_cat (a : unsigned; b : unsigned) return unsigned;
  function pkg_not (value : std_logic_vector) return std_logic_vector;
  function pkg_mux (sel : std_logic; one : std_logic; zero : std_logic) return std_logic;
  function pkg_mux (sel : std_logic; one : std_logic_vector; zero : std_logic_vector) return std_logic_vector;
  function pkg_mux (sel : std_logic; one : unsigned; zero : unsigned) return unsigned;
  function pkg_mux (sel : std_logic; one : signed; zero : signed) return signed;
  function pkg_toStdLogic (value : boolean) return std_logic;
  function pkg_toStdLogicVector (value : std_logic) return std_logic_vector;
  function pkg_toUnsigned (value : std_logic) return unsigned;
  function pkg_toSigned (value : std_logic) return signed;
  function pkg_stdLogicVector (lit : std_logic_vector) return std_logic_vector;
  function pkg_unsigned (lit : unsigned) return unsigned;
  function pkg_signed (lit : signed) return signed;
  function pkg_resize (that : std_logic_vector; width : integer) return std_logic_vector;
  function pkg_resize (that : unsigned; width : integer) return unsigned;
  function pkg_resize (that : signed; width : integer) return signed;
  function pkg_shiftRight (that : std_logic_vector; size : natural) return std_logic_vector;
  function pkg_shiftRight (that : unsigned; size : unsigned) return unsigned;
  function pkg_shiftLeft (that : unsigned; size : natural) return unsigned;
end r3s_scala2hdl;

package body r3s_scala2hdl is
  function pkg_extract (that : std_logic_vector; bitId : integer) return std_logic is
    alias temp : std_logic_vector(that'length - 1 downto 0) is that;
  begin
    if bitId >= temp'length then
      return 'U';
    end if;
    return temp(bitId);
  end pkg_extract;

  function pkg_extract (that : std_logic_vector; base : unsigned; size : integer) return std_logic_vector is
    alias temp : std_logic_vector(that'length - 1 downto 0) is that;
    constant elementCount : integer := temp'length - size + 1;
    type tableType is array (0 to elementCount - 1) of std_logic_vector(size - 1 downto 0);
    variable table : tableType;
  begin
    for i in 0 to elementCount - 1 loop
      table(i) := temp(i + size - 1 downto i);
    end loop;
    return table(to_integer(base));
  end pkg_extract;

  function pkg_extract (that : std_logic_vector; high : integer; low : integer) return std_logic_vector is
    alias temp : std_logic_vector(that'length - 1 downto 0) is that;
  begin
    return temp(high downto low);
  end pkg_extract;

  function pkg_extract (that : unsigned; bitId : integer) return std_logic is
  begin
    return pkg_extract(std_logic_vector(that), bitId);
  end pkg_extract;

  function pkg_extract (that : unsigned; high : integer; low : integer) return unsigned is
  begin
    return unsigned(pkg_extract(std_logic_vector(that), high, low));
  end pkg_extract;

  function pkg_cat (a : std_logic_vector; b : std_logic_vector) return std_logic_vector is
    variable cat : std_logic_vector(a'length + b'length - 1 downto 0);
  begin
    cat := a & b;
    return cat;
  end pkg_cat;

  function pkg_cat (a : unsigned; b : unsigned) return unsigned is
  begin
    return unsigned(pkg_cat(std_logic_vector(a), std_logic_vector(b)));
  end pkg_cat;

  function pkg_not (value : std_logic_vector) return std_logic_vector is
    variable ret : std_logic_vector(value'length - 1 downto 0);
  begin
    ret := not value;
    return ret;
  end pkg_not;

  function pkg_mux (sel : std_logic; one : std_logic; zero : std_logic) return std_logic is
  begin
    if sel = '1' then return one; else return zero; end if;
  end pkg_mux;

  function pkg_mux (sel : std_logic; one : std_logic_vector; zero : std_logic_vector) return std_logic_vector is
    variable ret : std_logic_vector(one'length - 1 downto 0);
  begin
    if sel = '1' then ret := one; else ret := zero; end if;
    return ret;
  end pkg_mux;

  function pkg_mux (sel : std_logic; one : unsigned; zero : unsigned) return unsigned is
    variable ret : unsigned(one'length - 1 downto 0);
  begin
    if sel = '1' then ret := one; else ret := zero; end if;
    return ret;
  end pkg_mux;

  function pkg_mux (sel : std_logic; one : signed; zero : signed) return signed is
    variable ret : signed(one'length - 1 downto 0);
  begin
    if sel = '1' then ret := one; else ret := zero; end if;
    return ret;
  end pkg_mux;

  function pkg_toStdLogic (value : boolean) return std_logic is
  begin
    if value = true then return '1'; else return '0'; end if;
  end pkg_toStdLogic;

  function pkg_toStdLogicVector (value : std_logic) return std_logic_vector is
    variable ret : std_logic_vector(0 downto 0);
  begin
    ret(0) := value;
    return ret;
  end pkg_toStdLogicVector;

  function pkg_toUnsigned (value : std_logic) return unsigned is
    variable ret : unsigned(0 downto 0);
  begin
    ret(0) := value;
    return ret;
  end pkg_toUnsigned;

  function pkg_toSigned (value : std_logic) return signed is
    variable ret : signed(0 downto 0);
  begin
    ret(0) := value;
    return ret;
  end pkg_toSigned;

  function pkg_stdLogicVector (lit : std_logic_vector) return std_logic_vector is
    alias ret : std_logic_vector(lit'length - 1 downto 0) is lit;
  begin
    return ret;
  end pkg_stdLogicVector;

  function pkg_unsigned (lit : unsigned) return unsigned is
    alias ret : unsigned(lit'length - 1 downto 0) is lit;
  begin
    return ret;
  end pkg_unsigned;

  function pkg_signed (lit : signed) return signed is
    alias ret : signed(lit'length - 1 downto 0) is lit;
  begin
    return ret;
  end pkg_signed;

  function pkg_resize (that : std_logic_vector; width : integer) return std_logic_vector is
  begin
    return std_logic_vector(resize(unsigned(that), width));
  end pkg_resize;

  function pkg_resize (that : unsigned; width : integer) return unsigned is
    variable ret : unsigned(width - 1 downto 0);
  begin
    if that'length = 0 then
      ret := (others => '0');
    else
      ret := resize(that, width);
    end if;
    return ret;
  end pkg_resize;

  function pkg_resize (that : signed; width : integer) return signed is
    alias temp : signed(that'length - 1 downto 0) is that;
    variable ret : signed(width - 1 downto 0);
  begin
    if temp'length = 0 then
      ret := (others => '0');
    elsif temp'length >= width then
      ret := temp(width - 1 downto 0);
    else
      ret := resize(temp, width);
    end if;
    return ret;
  end pkg_resize;

  function pkg_shiftRight (that : std_logic_vector; size : natural) return std_logic_vector is
    variable ret : std_logic_vector(that'length - 1 downto 0);
  begin
    if size >= that'length then
      return "";
    else
      ret := std_logic_vector(shift_right(unsigned(that), size));
      return ret(that'length - 1 - size downto 0);
    end if;
  end pkg_shiftRight;

  function pkg_shiftRight (that : unsigned; size : unsigned) return unsigned is
  begin
    return shift_right(that, to_integer(size));
  end pkg_shiftRight;

  function pkg_shiftLeft (that : unsigned; size : natural) return unsigned is
  begin
    return shift_left(resize(that, that'length + size), size);
  end pkg_shiftLeft;
end r3s_scala2hdl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library work;
use work.r3s_scala2hdl.all;
use work.all;
use work.r3s_enum.all;

entity r3s_VexCore is
  port (
    io_cmd_valid : in std_logic;
    io_cmd_payload : in std_logic_vector(31 downto 0);
    io_rsp : out unsigned(7 downto 0);
    io_state : out CpuState;
    clk : in std_logic;
    reset : in std_logic
  );
end r3s_VexCore;

architecture arch of r3s_VexCore is
  signal zz_1 : std_logic_vector(31 downto 0);
  signal zz_2 : unsigned(7 downto 0);
  signal zz_3 : std_logic;
  signal state : CpuState;
  signal when_Core_l42 : std_logic;
  signal \c$app_arg\ : signed(7 downto 0);
  signal \c$App_Arg\ : signed(7 downto 0);
  signal \state\ : Tup2;
  signal \zz_1\ : boolean;
begin
  when_Core_l42 <= pkg_toStdLogic(pkg_extract(io_cmd_payload, 3, 0) = pkg_stdLogicVector("1010"));
  zz_1 <= pkg_cat(pkg_toStdLogicVector(io_cmd_valid), pkg_extract(io_cmd_payload, 30, 0));
  zz_2 <= pkg_mux(pkg_extract(zz_1, 31), pkg_unsigned("00000001"), pkg_resize(unsigned(pkg_extract(zz_1, 7, 0)), 8));
  zz_3 <= pkg_mux(when_Core_l42, pkg_extract(zz_1, 0), '0');
  io_rsp <= pkg_shiftRight(zz_2, pkg_unsigned("001")) when zz_3 = '1' else pkg_resize(pkg_shiftLeft(zz_2, 1), 8);
  io_state <= state;
  \c$app_arg\ <= signed(pkg_extract(io_cmd_payload, 15, 8));
  \c$App_Arg\ <= - \c$app_arg\;
  \state\ <= (Tup2_sel0_signed => \c$App_Arg\, Tup2_sel1_boolean => \zz_1\);
  \zz_1\ <= (pkg_extract(zz_1, 1) = '1') and not (state = IDLE);

  process(clk, reset)
  begin
    if reset = '1' then
      state <= IDLE;
    elsif rising_edge(clk) then
      case state is
        when IDLE => state <= pkg_mux(io_cmd_valid, FETCH, IDLE);
        when FETCH => state <= EXEC;
        when EXEC =>
          if pkg_toStdLogic(zz_2 = pkg_unsigned("00000000")) = '1' then
            state <= WB;
          end if;
        when WB => state <= IDLE;
      end case;
    end if;
  end process;
end arch;
