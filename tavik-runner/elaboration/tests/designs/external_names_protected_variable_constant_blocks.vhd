-- External names to a signal, a constant and a shared variable of a protected type in instances inside
-- blocks, read before and after clock edges and in the delta of the update; the test bench calls a method.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pk is
  type prot is protected procedure inc; impure function get return integer; end protected;
end;
package body pk is
  type prot is protected body variable n : integer := 0; procedure inc is begin n := n + 1; end; impure function get return integer is begin return n; end; end protected body;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk.all;
entity leaf is generic (ID : natural); port (clk : in std_logic; q : out unsigned(7 downto 0)); end;
architecture r of leaf is
  signal cnt : unsigned(7 downto 0) := to_unsigned(ID * 16, 8);
  constant MAGIC : integer := ID * 100 + 7;
  shared variable hits : prot;
begin
  process (clk) begin
    if rising_edge(clk) then cnt <= cnt + 1; hits.inc; end if;
  end process;
  q <= cnt;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity mid is port (clk : in std_logic; s : out unsigned(7 downto 0)); end;
architecture r of mid is
  type arr is array (0 to 2) of unsigned(7 downto 0);
  signal qs : arr;
begin
  b0: block begin l: entity work.leaf generic map (ID => 1) port map (clk, qs(0)); end block;
  b1: block begin l: entity work.leaf generic map (ID => 2) port map (clk, qs(1)); end block;
  b2: block begin l: entity work.leaf generic map (ID => 3) port map (clk, qs(2)); end block;
  s <= qs(0) + qs(1) + qs(2);
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal s : unsigned(7 downto 0);
begin
  clk <= not clk after 5 ns when now < 40 ns;
  top: block begin
    u: entity work.mid port map (clk, s);
  end block;
  chk: process
    alias c1 is <<signal .tb.top.u.b1.l.cnt : unsigned(7 downto 0)>>;
    alias m2 is <<constant .tb.top.u.b2.l.MAGIC : integer>>;
    alias h0 is <<variable .tb.top.u.b0.l.hits : prot>>;
  begin
    wait for 1 ns;
    report "c1=" & to_hstring(c1) & " m2=" & integer'image(m2) & " s=" & to_hstring(s) & " h0=" & integer'image(h0.get);
    wait until falling_edge(clk);
    report "c1=" & to_hstring(c1) & " s=" & to_hstring(s) & " h0=" & integer'image(h0.get);
    wait until clk'event and clk = '1';
    report "at edge c1=" & to_hstring(c1) & " h0=" & integer'image(h0.get) & " " & time'image(now);
    wait for 0 ns;
    report "after delta c1=" & to_hstring(c1) & " ev=" & boolean'image(c1'event) & " h0=" & integer'image(h0.get);
    h0.inc;
    wait for 100 ns;
    report "end c1=" & to_hstring(c1) & " s=" & to_hstring(s) & " h0=" & integer'image(h0.get) & " le=" & time'image(c1'last_event);
    wait;
  end process;
end;
