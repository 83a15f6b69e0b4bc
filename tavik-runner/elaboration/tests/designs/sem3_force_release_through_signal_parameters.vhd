-- Forces and releases through signal parameters of procedures: an out parameter (its default mode is out,
-- and forcing it reads nothing) and an inout one, composite and scalar, with an alias of a slice as the
-- actual. The out parameters give the process drivers of the slice and of b, which resolve with the
-- concurrent ones. The inout parameter forces n in mode out, which a release of n in its default mode (in,
-- for a signal of the architecture) leaves in place.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal b : std_logic := '0';
  signal n : integer := 0;
  alias hi is v(3 downto 2);
  procedure stick(signal s : out std_logic_vector; constant val : std_logic_vector) is
  begin
    s <= force val;
  end;
  procedure stick_bit(signal s : out std_logic; constant val : std_logic) is
  begin
    s <= force val;
  end;
  procedure unstick(signal s : inout std_logic_vector; signal t : inout std_logic) is
  begin
    s <= release;
    t <= release;
  end;
  procedure pin(signal k : inout integer; constant val : integer) is
  begin
    k <= force val;
  end;
begin
  v <= "0101";
  b <= 'H';
  chk : postponed assert n < 3 report "n is " & integer'image(n) severity note;
  process begin
    wait for 1 ns;
    stick(hi, "11");
    stick_bit(b, 'L');
    pin(n, 4);
    wait for 1 ns;
    report "forced v=" & to_string(v) & " b=" & std_logic'image(b) & " n=" & integer'image(n);
    unstick(hi, b);
    n <= release;
    wait for 1 ns;
    report "released v=" & to_string(v) & " b=" & std_logic'image(b) & " n=" & integer'image(n);
    n <= release out;
    wait for 1 ns;
    report "n released out: n=" & integer'image(n);
    wait;
  end process;
  mon : process (v, b) begin
    report "v=" & to_string(v) & " b=" & std_logic'image(b);
  end process;
end;
