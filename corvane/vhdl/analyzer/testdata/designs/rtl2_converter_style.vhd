-- Code in the style of Python-to-VHDL converters: a helper package of
-- conversion functions overloaded on std_logic, unsigned, signed, integer
-- and boolean (stdl, bool, tern_op), calls told apart only by the type of
-- their literal arguments or by the target's type, resize/shift chains on
-- signed and unsigned, and one flat architecture per converted block.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r2cv_helpers is
  attribute enum_encoding : string;

  function stdl (arg : boolean) return std_logic;
  function stdl (arg : integer) return std_logic;
  function to_unsigned (arg : boolean; size : natural) return unsigned;
  function to_signed (arg : boolean; size : natural) return signed;
  function to_integer (arg : boolean) return integer;
  function to_integer (arg : std_logic) return integer;
  function to_unsigned (arg : std_logic; size : natural) return unsigned;
  function to_signed (arg : std_logic; size : natural) return signed;
  function bool (arg : std_logic) return boolean;
  function bool (arg : unsigned) return boolean;
  function bool (arg : signed) return boolean;
  function bool (arg : integer) return boolean;
  function "-" (arg : unsigned) return signed;
  function tern_op (cond : boolean; if_true : std_logic; if_false : std_logic) return std_logic;
  function tern_op (cond : boolean; if_true : unsigned; if_false : unsigned) return unsigned;
  function tern_op (cond : boolean; if_true : signed; if_false : signed) return signed;
  function clip (arg : integer; lim : natural := 16#7FF#; scale : real := 1.0E0) return integer;
end package;

package body r2cv_helpers is
  function stdl (arg : boolean) return std_logic is
  begin
    if arg then return '1'; else return '0'; end if;
  end function;

  function stdl (arg : integer) return std_logic is
  begin
    if arg /= 0 then return '1'; else return '0'; end if;
  end function;

  function to_unsigned (arg : boolean; size : natural) return unsigned is
    variable res : unsigned(size - 1 downto 0) := (others => '0');
  begin
    if arg then res(0) := '1'; end if;
    return res;
  end function;

  function to_signed (arg : boolean; size : natural) return signed is
    variable res : signed(size - 1 downto 0) := (others => '0');
  begin
    if arg then res(0) := '1'; end if;
    return res;
  end function;

  function to_integer (arg : boolean) return integer is
  begin
    if arg then return 1; else return 0; end if;
  end function;

  function to_integer (arg : std_logic) return integer is
  begin
    if arg = '1' then return 1; else return 0; end if;
  end function;

  function to_unsigned (arg : std_logic; size : natural) return unsigned is
    variable res : unsigned(size - 1 downto 0) := (others => '0');
  begin
    res(0) := arg;
    return res;
  end function;

  function to_signed (arg : std_logic; size : natural) return signed is
    variable res : signed(size - 1 downto 0) := (others => '0');
  begin
    res(0) := arg;
    return res;
  end function;

  function bool (arg : std_logic) return boolean is
  begin
    return arg = '1';
  end function;

  function bool (arg : unsigned) return boolean is
  begin
    return arg /= 0;
  end function;

  function bool (arg : signed) return boolean is
  begin
    return arg /= 0;
  end function;

  function bool (arg : integer) return boolean is
  begin
    return arg /= 0;
  end function;

  function "-" (arg : unsigned) return signed is
  begin
    return - signed(resize(arg, arg'length + 1));
  end function;

  function tern_op (cond : boolean; if_true : std_logic; if_false : std_logic) return std_logic is
  begin
    if cond then return if_true; else return if_false; end if;
  end function;

  function tern_op (cond : boolean; if_true : unsigned; if_false : unsigned) return unsigned is
  begin
    if cond then return if_true; else return if_false; end if;
  end function;

  function tern_op (cond : boolean; if_true : signed; if_false : signed) return signed is
  begin
    if cond then return if_true; else return if_false; end if;
  end function;

  function clip (arg : integer; lim : natural := 2047; scale : real := 1.0) return integer is
    constant scaled : integer := integer(real(arg) * scale);
  begin
    if scaled > lim then return lim; elsif scaled < -lim then return -lim; end if;
    return scaled;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2cv_helpers.all;

entity r2cv_filter is
  port (
    clk     : in  std_logic;
    reset   : in  std_logic;
    din     : in  signed(11 downto 0);
    din_vld : in  std_logic;
    dout    : out signed(11 downto 0);
    dout_vld : out std_logic;
    level   : out unsigned(3 downto 0)
  );
end entity;

architecture MyHDL of r2cv_filter is
  type t_enum_state_1 is (IDLE, ACCUM, OUTPUT);
  attribute enum_encoding of t_enum_state_1 : type is "001 010 100";
  signal state : t_enum_state_1;
  signal acc : signed(15 downto 0);
  signal cnt : unsigned(3 downto 0);
  signal prev : signed(11 downto 0);
  signal big : std_logic;
  type t_array_taps is array (0 to 4 - 1) of signed(11 downto 0);
  signal taps : t_array_taps;
begin
  big <= stdl(abs (din) > 1000);
  level <= tern_op(bool(big), to_unsigned(15, 4), resize(unsigned(abs (din(11 downto 8))), 4));

  R2CV_FILTER_SEQ : process (clk) is
  begin
    if rising_edge(clk) then
      if (reset = '1') then
        state <= IDLE;
        acc <= to_signed(0, 16);
        cnt <= to_unsigned(0, 4);
        prev <= to_signed(0, 12);
        dout_vld <= '0';
      else
        dout_vld <= '0';
        case state is
          when IDLE =>
            if bool(din_vld) then
              acc <= resize(din, 16);
              cnt <= to_unsigned(1, 4);
              state <= ACCUM;
            end if;
          when ACCUM =>
            if bool(din_vld) then
              acc <= (acc + din - prev);
              cnt <= (cnt + 1);
              if (cnt = (4 - 1)) then
                state <= OUTPUT;
              end if;
            end if;
          when others =>
            dout <= resize(shift_right(acc, 2), 12);
            dout_vld <= stdl(True);
            state <= IDLE;
        end case;
        prev <= tern_op(bool(din_vld), din, prev);
        taps(0) <= din;
        for i in 1 to 4 - 1 loop
          taps(i) <= taps((i - 1));
        end loop;
        if (to_integer(big) + to_integer(bool(cnt)) + to_integer(din_vld = '1')) > 2 then
          acc <= resize(-unsigned(din(10 downto 0)), 16) + clip(to_integer(din));
        end if;
      end if;
    end if;
  end process R2CV_FILTER_SEQ;
end architecture MyHDL;
