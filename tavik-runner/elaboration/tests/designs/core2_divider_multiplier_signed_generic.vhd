-- Sequential restoring divider and shift-add multiplier with generic widths, signed and unsigned,
-- checked against the numeric_std operators
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity seq_divider is
  generic (W : positive := 8; IS_SIGNED : boolean := false);
  port (clk, start : in std_logic; dividend, divisor : in std_logic_vector(W - 1 downto 0);
        quotient, remainder : out std_logic_vector(W - 1 downto 0); done, div_zero : out std_logic);
end entity;

architecture rtl of seq_divider is
begin
  process (clk)
    variable rem_v : unsigned(W downto 0);
    variable quo, den : unsigned(W - 1 downto 0);
    variable neg_q, neg_r : boolean;
    variable count : natural range 0 to W := 0;
    variable busy : boolean := false;
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' and not busy then
        div_zero <= '0';
        neg_q := false; neg_r := false;
        quo := unsigned(dividend);
        den := unsigned(divisor);
        if IS_SIGNED then
          neg_r := dividend(W - 1) = '1';
          neg_q := (dividend(W - 1) xor divisor(W - 1)) = '1';
          quo := unsigned(abs signed(dividend));
          den := unsigned(abs signed(divisor));
        end if;
        if den = 0 then
          div_zero <= '1'; done <= '1';
          quotient <= (others => '1'); remainder <= dividend;
        else
          rem_v := (others => '0');
          count := W;
          busy := true;
        end if;
      elsif busy then
        rem_v := rem_v(W - 1 downto 0) & quo(W - 1);
        quo := quo(W - 2 downto 0) & '0';
        if rem_v >= ('0' & den) then
          rem_v := rem_v - ('0' & den);
          quo(0) := '1';
        end if;
        count := count - 1;
        if count = 0 then
          busy := false;
          done <= '1';
          if neg_q then quotient <= std_logic_vector(-signed(quo)); else quotient <= std_logic_vector(quo); end if;
          if neg_r then
            remainder <= std_logic_vector(-signed(rem_v(W - 1 downto 0)));
          else
            remainder <= std_logic_vector(rem_v(W - 1 downto 0));
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity seq_multiplier is
  generic (AW, BW : positive);
  port (clk, start : in std_logic; a : in signed(AW - 1 downto 0); b : in signed(BW - 1 downto 0);
        p : out signed(AW + BW - 1 downto 0); done : out std_logic);
end entity;

architecture rtl of seq_multiplier is
begin
  process (clk)
    variable acc : signed(AW + BW - 1 downto 0);
    variable mcand : signed(AW + BW - 1 downto 0);
    variable mplier : signed(BW - 1 downto 0);
    variable n : natural range 0 to BW := 0;
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' and n = 0 then
        acc := (others => '0');
        mcand := resize(a, AW + BW);
        mplier := b;
        n := BW;
      elsif n > 0 then
        -- the last partial product of a two's complement multiplier has negative weight
        if mplier(0) = '1' then
          if n = 1 then acc := acc - mcand; else acc := acc + mcand; end if;
        end if;
        mcand := shift_left(mcand, 1);
        mplier := shift_right(mplier, 1);
        n := n - 1;
        if n = 0 then p <= acc; done <= '1'; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start : std_logic := '0';
  signal dd, dv : std_logic_vector(7 downto 0) := x"00";
  signal uq, ur, sq, sr : std_logic_vector(7 downto 0);
  signal udone, sdone, uz, sz : std_logic;
  signal ma : signed(5 downto 0) := (others => '0');
  signal mb : signed(4 downto 0) := (others => '0');
  signal mp : signed(10 downto 0);
  signal mdone : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  udiv : entity work.seq_divider port map (clk, start, dd, dv, uq, ur, udone, uz);
  sdiv : entity work.seq_divider generic map (IS_SIGNED => true) port map (clk, start, dd, dv, sq, sr, sdone, sz);
  mul : entity work.seq_multiplier generic map (AW => 6, BW => 5) port map (clk, start, ma, mb, mp, mdone);

  process
    type pair is record
      x, y : integer;
    end record;
    type pairs is array (natural range <>) of pair;
    constant DIVS : pairs := ((100, 7), (-100, 7), (100, -7), (-100, -7), (-128, 3), (127, 1), (5, 0),
                              (0, 9), (-1, 127));
    constant MULS : pairs := ((31, 15), (-32, -16), (-32, 15), (17, -3), (0, -16), (-1, -1));
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    for i in DIVS'range loop
      dd <= std_logic_vector(to_signed(DIVS(i).x, 8));
      dv <= std_logic_vector(to_signed(DIVS(i).y, 8));
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until sdone = '1' and rising_edge(clk);
      if sz = '1' then
        report integer'image(DIVS(i).x) & " / 0 flagged, unsigned zero flag " & to_string(uz);
      else
        if signed(sq) /= DIVS(i).x / DIVS(i).y or signed(sr) /= DIVS(i).x rem DIVS(i).y then
          errors := errors + 1;
          report "signed " & integer'image(DIVS(i).x) & "/" & integer'image(DIVS(i).y) & " = "
            & integer'image(to_integer(signed(sq))) & " r " & integer'image(to_integer(signed(sr))) severity error;
        end if;
        if unsigned(uq) /= unsigned(dd) / unsigned(dv) or unsigned(ur) /= unsigned(dd) rem unsigned(dv) then
          errors := errors + 1;
          report "unsigned " & to_hstring(dd) & "/" & to_hstring(dv) severity error;
        end if;
      end if;
    end loop;
    for i in MULS'range loop
      ma <= to_signed(MULS(i).x, 6);
      mb <= to_signed(MULS(i).y, 5);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until mdone = '1' and rising_edge(clk);
      if mp /= ma * mb then
        errors := errors + 1;
        report "product " & integer'image(MULS(i).x) & "*" & integer'image(MULS(i).y) & " = "
          & integer'image(to_integer(mp)) severity error;
      end if;
    end loop;
    report "arithmetic checked, errors " & integer'image(errors) & ", last product "
      & integer'image(to_integer(mp)) & ", mod check " & integer'image(-100 mod 7);
    running <= false;
    wait;
  end process;
end architecture;
