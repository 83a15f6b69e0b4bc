library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pix_pkg is
  type pixel_t is record
    r, g, b : unsigned(7 downto 0);
  end record;
  type pixel_arr is array (natural range <>) of pixel_t;
  type line_t is record
    valid : std_logic;
    px    : pixel_arr(0 to 3);
    tag   : integer range 0 to 255;
  end record;
  type line_arr is array (natural range <>) of line_t;
  constant BLACK : pixel_t := (others => (others => '0'));
  constant WHITE : pixel_t := (r => x"FF", g => x"FF", b => x"FF");
  function luma(p : pixel_t) return unsigned;
  function to_str(p : pixel_t) return string;
end package;

package body pix_pkg is
  function luma(p : pixel_t) return unsigned is
    variable s : unsigned(9 downto 0);
  begin
    s := resize(p.r, 10) + resize(p.g, 10) + resize(p.g, 10) + resize(p.b, 10);
    return s(9 downto 2);
  end function;
  function to_str(p : pixel_t) return string is
  begin
    return "(" & to_hstring(p.r) & "," & to_hstring(p.g) & "," & to_hstring(p.b) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pix_pkg.all;

entity gray is
  port (
    clk  : in  std_logic;
    din  : in  line_t;
    dout : out line_t
  );
end entity;

architecture rtl of gray is
begin
  process (clk)
    variable y : unsigned(7 downto 0);
  begin
    if rising_edge(clk) then
      dout.valid <= din.valid;
      dout.tag <= din.tag;
      for i in din.px'range loop
        y := luma(din.px(i));
        dout.px(i) <= (y, y, y);
      end loop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pix_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant LINES : line_arr(0 to 2) := (
    0 => (valid => '1', px => (others => BLACK), tag => 1),
    1 => (valid => '1', px => (WHITE, BLACK, WHITE, BLACK), tag => 2),
    2 => (valid => '1', px => (0 => (x"10", x"20", x"30"), 1 => (x"40", x"80", x"C0"),
                               others => (r => x"01", g => x"02", b => x"03")), tag => 3)
  );
  signal clk : std_logic := '0';
  signal din, dout : line_t := (valid => '0', px => (others => BLACK), tag => 0);
  signal history : line_arr(0 to 2);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running else '0';
  u : entity work.gray port map (clk => clk, din => din, dout => dout);

  stim : process
  begin
    for i in LINES'range loop
      din <= LINES(i);
      wait until rising_edge(clk);
    end loop;
    din.valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    running <= false;
    wait;
  end process;

  mon : process (clk)
    variable n : natural := 0;
    variable e : pixel_t;
  begin
    if falling_edge(clk) and dout.valid = '1' then
      history(n) <= dout;
      for i in dout.px'range loop
        e.r := luma(LINES(n).px(i));
        e.g := e.r;
        e.b := e.r;
        assert dout.px(i) = e
          report "line " & integer'image(n) & " px " & integer'image(i) & ": " & to_str(dout.px(i)) &
                 " /= " & to_str(e) severity error;
      end loop;
      report "line tag " & integer'image(dout.tag) & " px0=" & to_str(dout.px(0)) & " px1=" & to_str(dout.px(1)) &
             " px3=" & to_str(dout.px(3));
      n := n + 1;
    end if;
  end process;

  final : process
  begin
    wait until not running;
    wait for 1 ns;
    for i in history'range loop
      report "history " & integer'image(i) & " tag " & integer'image(history(i).tag) & " valid " &
             std_logic'image(history(i).valid) & " r2=" & to_hstring(history(i).px(2).r);
    end loop;
    assert history(2).px(1) = (x"80", x"80", x"80") report "history mismatch" severity error;
    assert history(1).px = (WHITE, BLACK, WHITE, BLACK) report "white stays white? no: luma of white is FF"
      severity note;
    report "finished at " & time'image(now);
    wait;
  end process;
end architecture;
