library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity adder is generic (W : positive := 4); port (a, b : in unsigned(W-1 downto 0); s : out unsigned(W downto 0)); end;
architecture rtl of adder is begin s <= ('0' & a) + b; end;
entity tb is generic (N : positive := 3; NAME : string := "dut"; VERBOSE : boolean := true); end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
architecture a of tb is
  type uarr is array (natural range <>) of unsigned(7 downto 0);
  signal x, y : uarr(0 to N-1) := (others => x"10");
  type sarr is array (natural range <>) of unsigned(8 downto 0);
  signal s : sarr(0 to N-1);
  procedure check(signal v : in unsigned; exp : natural; msg : string) is begin
    assert to_integer(v) = exp report msg & " got " & integer'image(to_integer(v)) severity error; end;
begin
  g : for i in 0 to N-1 generate
    gi : if i = 0 generate
      u : entity work.adder generic map (8) port map (x(i), y(i), s(i));
    elsif i = 1 generate
      u : entity work.adder generic map (W => 8) port map (a => x(i), b => x"01", s => s(i));
    else generate
      s(i) <= (others => '1');
    end generate;
  end generate;
  process begin
    wait for 1 ns;
    check(s(0), 32, NAME & "0"); check(s(1), 17, NAME & "1"); check(s(2), 511, NAME & "2"); check(s(2), 5, NAME & "x");
    if VERBOSE then report "done " & NAME & integer'image(N); end if;
    wait;
  end process;
end;
