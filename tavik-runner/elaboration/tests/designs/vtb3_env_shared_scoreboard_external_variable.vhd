-- A verification environment entity owns a protected scoreboard as a shared variable; the test process
-- at the top reaches it through an external variable name and calls its methods, and generic subprogram
-- instances give typed compare-and-report helpers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure expect(v : unsigned);
    procedure actual(v : unsigned);
    impure function matched return natural;
    impure function mismatched return natural;
    impure function outstanding return natural;
  end protected;

  procedure report_pair
    generic (type t; function image(x : t) return string)
    parameter (what : string; a, b : t);
end package;

package body sb_pkg is
  type scoreboard_t is protected body
    type store_t is array (0 to 31) of unsigned(7 downto 0);
    variable store : store_t;
    variable rd, wr : natural := 0;
    variable ok, bad : natural := 0;

    procedure expect(v : unsigned) is
    begin
      store(wr mod 32) := resize(v, 8);
      wr := wr + 1;
    end procedure;

    procedure actual(v : unsigned) is
    begin
      assert rd < wr report "actual without an expected value" severity error;
      if resize(v, 8) = store(rd mod 32) then
        ok := ok + 1;
      else
        bad := bad + 1;
        report "scoreboard: expected " & to_hstring(store(rd mod 32)) & " got " & to_hstring(v) severity error;
      end if;
      rd := rd + 1;
    end procedure;

    impure function matched return natural is
    begin
      return ok;
    end function;
    impure function mismatched return natural is
    begin
      return bad;
    end function;
    impure function outstanding return natural is
    begin
      return wr - rd;
    end function;
  end protected body;

  procedure report_pair
    generic (type t; function image(x : t) return string)
    parameter (what : string; a, b : t) is
  begin
    report what & ": " & image(a) & " / " & image(b);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity env is
  port (clk : in std_ulogic; dout : in unsigned(7 downto 0); valid : in std_ulogic);
end entity;

architecture monitor of env is
  shared variable sb : scoreboard_t;
begin
  process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      sb.actual(dout);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk, valid, din_valid : std_ulogic := '0';
  signal din, dout : unsigned(7 downto 0) := (others => '0');
  signal stop_clock : boolean := false;

  procedure report_ints is new report_pair generic map (t => integer, image => integer'image);
  procedure report_vectors is new report_pair generic map (t => unsigned, image => to_hstring);

  -- A generic function of the bench itself, whose instance takes a value attribute for its image.
  function labelled generic (type t; function image(x : t) return string) parameter (tag : string; x : t)
    return string is
  begin
    return "[" & tag & "=" & image(x) & "]";
  end function;
  function labelled_time is new labelled generic map (t => time, image => time'image);
begin
  clk <= not clk after 5 ns when not stop_clock;

  -- DUT: a one-cycle registered byte swapper of nibbles, with a bug for the value 16#5A#.
  dut : process (clk)
  begin
    if rising_edge(clk) then
      if din = x"5A" then
        dout <= din;
      else
        dout <= din(3 downto 0) & din(7 downto 4);
      end if;
      valid <= din_valid;
    end if;
  end process;

  u_env : entity work.env port map (clk => clk, dout => dout, valid => valid);

  stim : process
    alias sb is <<variable .tb.u_env.sb : scoreboard_t>>;
    constant data : integer_vector := (16#12#, 16#A0#, 16#5A#, 16#FF#, 16#01#, 16#C3#);
    variable v : unsigned(7 downto 0);
  begin
    wait until falling_edge(clk);
    for i in data'range loop
      v := to_unsigned(data(i), 8);
      din <= v;
      din_valid <= '1';
      sb.expect(v(3 downto 0) & v(7 downto 4));
      wait until falling_edge(clk);
    end loop;
    din_valid <= '0';
    wait until falling_edge(clk);
    report_ints("matched/mismatched", sb.matched, sb.mismatched);
    report_vectors("last in/out", din, dout);
    report "outstanding " & integer'image(sb.outstanding) & " " & labelled_time("at", now);
    stop_clock <= true;
    wait;
  end process;
end architecture;
