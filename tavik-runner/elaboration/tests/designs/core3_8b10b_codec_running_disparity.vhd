-- An 8b/10b encoder and decoder pair with running disparity: the 5b/6b and
-- 3b/4b sub-block tables as constants for the negative disparity, their
-- positive forms derived by complementing unbalanced codes (and the two
-- balanced exceptions), the running disparity tracked per sub-block, and a
-- decoder that inverts the tables with search functions and flags code and
-- disparity errors. (The alternate D.x.A7 form is not used.) The bench
-- sends every byte value through both and checks the symbol disparities.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package enc_pkg is
  type t6_array is array (0 to 31) of std_logic_vector(5 downto 0);   -- abcdei
  type t4_array is array (0 to 7) of std_logic_vector(3 downto 0);    -- fghj
  constant T6 : t6_array := (
    "100111", "011101", "101101", "110001", "110101", "101001", "011001", "111000",
    "111001", "100101", "010101", "110100", "001101", "101100", "011100", "010111",
    "011011", "100011", "010011", "110010", "001011", "101010", "011010", "111010",
    "110011", "100110", "010110", "110110", "001110", "101110", "011110", "101011");
  constant T4 : t4_array := ("1011", "1001", "0101", "1100", "1101", "1010", "0110", "1110");
  function ones(v : std_logic_vector) return natural;
  -- the code of a sub-block for the running disparity (false: negative)
  function code6(x : natural; rd_pos : boolean) return std_logic_vector;
  function code4(x : natural; rd_pos : boolean) return std_logic_vector;
  -- the value of a code, or -1
  function value6(c : std_logic_vector(5 downto 0)) return integer;
  function value4(c : std_logic_vector(3 downto 0)) return integer;
end package;

package body enc_pkg is
  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;

  function code6(x : natural; rd_pos : boolean) return std_logic_vector is
    constant C : std_logic_vector(5 downto 0) := T6(x);
  begin
    if rd_pos and (ones(C) /= 3 or C = "111000") then
      return not C;
    end if;
    return C;
  end function;

  function code4(x : natural; rd_pos : boolean) return std_logic_vector is
    constant C : std_logic_vector(3 downto 0) := T4(x);
  begin
    if rd_pos and (ones(C) /= 2 or C = "1100") then
      return not C;
    end if;
    return C;
  end function;

  function value6(c : std_logic_vector(5 downto 0)) return integer is
  begin
    for x in 0 to 31 loop
      if code6(x, false) = c or code6(x, true) = c then return x; end if;
    end loop;
    return -1;
  end function;

  function value4(c : std_logic_vector(3 downto 0)) return integer is
  begin
    for x in 0 to 7 loop
      if code4(x, false) = c or code4(x, true) = c then return x; end if;
    end loop;
    return -1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.enc_pkg.all;

entity enc8b10b is
  port (clk, rst : in std_logic; din : in std_logic_vector(7 downto 0); dout : out std_logic_vector(9 downto 0));
end entity;

architecture rtl of enc8b10b is
  signal rd_pos : boolean := false;
begin
  process (clk)
    variable c6 : std_logic_vector(5 downto 0);
    variable c4 : std_logic_vector(3 downto 0);
    variable rd : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_pos <= false;
        dout <= (others => '0');
      else
        rd := rd_pos;
        c6 := code6(to_integer(unsigned(din(4 downto 0))), rd);
        if ones(c6) /= 3 then rd := not rd; end if;
        c4 := code4(to_integer(unsigned(din(7 downto 5))), rd);
        if ones(c4) /= 2 then rd := not rd; end if;
        rd_pos <= rd;
        dout <= c6 & c4;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.enc_pkg.all;

entity dec8b10b is
  port (
    clk, rst : in std_logic;
    din : in std_logic_vector(9 downto 0);
    dout : out std_logic_vector(7 downto 0);
    code_err, disp_err : out std_logic);
end entity;

architecture rtl of dec8b10b is
  signal rd_pos : boolean := false;
begin
  process (clk)
    variable v6, v4 : integer;
    variable rd : boolean;
    variable bad_disp : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_pos <= false;
        code_err <= '0';
        disp_err <= '0';
      else
        v6 := value6(din(9 downto 4));
        v4 := value4(din(3 downto 0));
        code_err <= '1' when v6 < 0 or v4 < 0 else '0';
        rd := rd_pos;
        bad_disp := false;
        -- an unbalanced sub-block must push the disparity back towards the other side
        if ones(din(9 downto 4)) > 3 and rd then bad_disp := true; end if;
        if ones(din(9 downto 4)) < 3 and not rd then bad_disp := true; end if;
        if ones(din(9 downto 4)) /= 3 then rd := not rd; end if;
        if ones(din(3 downto 0)) > 2 and rd then bad_disp := true; end if;
        if ones(din(3 downto 0)) < 2 and not rd then bad_disp := true; end if;
        if ones(din(3 downto 0)) /= 2 then rd := not rd; end if;
        rd_pos <= rd;
        disp_err <= '1' when bad_disp else '0';
        if v6 >= 0 and v4 >= 0 then
          dout <= std_logic_vector(to_unsigned(v4, 3)) & std_logic_vector(to_unsigned(v6, 5));
        else
          dout <= (others => 'X');
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.enc_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
  signal sym, line : std_logic_vector(9 downto 0);
  signal flip : boolean := false;
  signal code_err, disp_err : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  enc : entity work.enc8b10b port map (clk, rst, din, sym);
  -- a line that may corrupt one bit
  line <= sym xor "0000100000" when flip else sym;
  dec : entity work.dec8b10b port map (clk, rst, line, dout, code_err, disp_err);

  process
    variable running : integer := 0;
    variable maxrun : integer := 0;
    variable d : integer;
    variable errors : natural := 0;
    variable seen_code, seen_disp : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for i in 0 to 257 loop
      if i < 256 then din <= std_logic_vector(to_unsigned(i, 8)); end if;
      wait until falling_edge(clk);
      if i <= 255 then
        d := 2 * ones(sym) - 10;
        assert d = 0 or d = 2 or d = -2 report "symbol disparity " & integer'image(d) severity error;
        running := running + d;
        assert running = 0 or running = 2 or running = -2 report "running disparity " & integer'image(running) severity error;
        if abs running > maxrun then maxrun := abs running; end if;
      end if;
      if i >= 1 and i <= 256 then
        if to_integer(unsigned(dout)) /= i - 1 or code_err = '1' or disp_err = '1' then
          errors := errors + 1;
        end if;
      end if;
    end loop;
    report "256 bytes: " & integer'image(errors) & " decode errors, running disparity within "
      & integer'image(maxrun);
    -- corrupt some symbols and count what the decoder flags
    for i in 0 to 31 loop
      din <= std_logic_vector(to_unsigned(i * 7, 8));
      flip <= i mod 4 = 1;
      wait until falling_edge(clk);
      if code_err = '1' then seen_code := seen_code + 1; end if;
      if disp_err = '1' then seen_disp := seen_disp + 1; end if;
    end loop;
    report "corrupted run: " & integer'image(seen_code) & " code errors, " & integer'image(seen_disp) & " disparity errors flagged";
    done <= true;
    wait;
  end process;
end architecture;
