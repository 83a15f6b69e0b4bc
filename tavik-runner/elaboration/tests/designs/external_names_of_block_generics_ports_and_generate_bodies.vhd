-- External names reach the generics and ports of a block statement, the objects of if and case generate
-- bodies, and the generics, ports and signals of an entity bound to a component instance.
entity impl is
  generic (IMPL_W : natural := 1);
  port (din : in bit; dout : out bit);
end entity;
architecture a of impl is
  signal stage : bit := '1';
begin
  dout <= din;
end architecture;

entity tb is end;
architecture sim of tb is
  component wrap is
    generic (W : natural := 3);
    port (i : in bit; o : out bit);
  end component;
  for u : wrap use entity work.impl generic map (IMPL_W => W * 10) port map (din => i, dout => o);
  signal x, y : bit;
begin
  blk : block
    generic (BG : integer := 5);
    generic map (BG => 17);
    port (bp : in bit);
    port map (bp => x);
    signal inside : integer := BG + 1;
  begin
  end block;
  ig : if true generate
    signal in_if : integer := 33;
  begin
  end generate;
  cg : case 2 generate
    when a1 : 1 => signal in_case : integer := 1; begin end a1;
    when a2 : others => signal in_case : integer := 2; begin end a2;
  end generate;
  u : wrap generic map (W => 4) port map (x, y);
  process
    constant bg : integer := << constant .tb.blk.BG : integer >>;
    alias bp is << signal .tb.blk.bp : bit >>;
    alias inside is << signal .tb.blk.inside : integer >>;
    alias in_if is << signal .tb.ig.in_if : integer >>;
    alias in_case is << signal .tb.cg.in_case : integer >>;
    constant iw : natural := << constant .tb.u.IMPL_W : natural >>;
    alias din is << signal .tb.u.din : bit >>;
    alias stage is << signal .tb.u.stage : bit >>;
  begin
    x <= '1';
    wait for 1 ns;
    report "bg=" & integer'image(bg) & " bp=" & bit'image(bp) & " inside=" & integer'image(inside) &
           " in_if=" & integer'image(in_if) & " in_case=" & integer'image(in_case) &
           " iw=" & integer'image(iw) & " din=" & bit'image(din) & " stage=" & bit'image(stage) & " y=" & bit'image(y);
    wait;
  end process;
end architecture;
