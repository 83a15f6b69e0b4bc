-- Register bank over a generic word package, passed through a bank, a slice and a cell;
-- each level adds generics computed from the enclosing unit's generics.
package word_g is
  generic (type word; reset : word; function img(w : word) return string; function "xor"(a, b : word) return word is <>);
  type words is array (natural range <>) of word;
  function checksum(ws : words) return word;
end package;
package body word_g is
  function checksum(ws : words) return word is
    variable c : word := reset;
  begin
    for i in ws'range loop c := c xor ws(i); end loop;
    return c;
  end function;
end package body;

entity cell is
  generic (package wp is new work.word_g generic map (<>); index : natural; prefix : string);
  port (clk : in bit; we : in boolean; d : in wp.word; q : out wp.word);
end entity;
architecture a of cell is
  signal r : wp.word := wp.reset;
begin
  q <= r;
  process (clk) begin
    if clk = '1' and clk'event and we then
      r <= d;
      report prefix & "(" & integer'image(index) & ") <= " & wp.img(d);
    end if;
  end process;
end architecture;

entity slice is
  generic (package wp is new work.word_g generic map (<>); base, n : natural; prefix : string);
  port (clk : in bit; sel : in natural; we : in boolean; d : in wp.word; qs : out wp.words(0 to n - 1));
end entity;
architecture a of slice is
begin
  g : for i in 0 to n - 1 generate
    c : entity work.cell generic map (wp => wp, index => base + i, prefix => prefix & ".s" & integer'image(base))
      port map (clk => clk, we => we and sel = base + i, d => d, q => qs(i));
  end generate;
end architecture;

entity bank is
  generic (package wp is new work.word_g generic map (<>); slices, per : positive; name : string);
  port (clk : in bit; sel : in natural; we : in boolean; d : in wp.word; sum : out wp.word);
end entity;
architecture a of bank is
  signal all_q : wp.words(0 to slices * per - 1);
begin
  g : for s in 0 to slices - 1 generate
    sl : entity work.slice generic map (wp => wp, base => s * per, n => per, prefix => name)
      port map (clk, sel, we, d, all_q(s * per to s * per + per - 1));
  end generate;
  sum <= wp.checksum(all_q);
end architecture;

package w8 is new work.word_g generic map (word => bit_vector(7 downto 0), reset => x"00", img => to_hstring);
package wb is new work.word_g generic map (word => boolean, reset => false, img => boolean'image, "xor" => "xor");

entity tb is end entity;
architecture a of tb is
  signal clk : bit := '0';
  signal sel : natural := 0;
  signal we : boolean := false;
  signal d8, s8 : bit_vector(7 downto 0) := x"00";
  signal db, sb : boolean := false;
begin
  b8 : entity work.bank generic map (wp => work.w8, slices => 2, per => 2, name => "b8")
    port map (clk, sel, we, d8, s8);
  bb : entity work.bank generic map (wp => work.wb, slices => 1, per => 3, name => "bb")
    port map (clk, sel, we, db, sb);
  process
    procedure tick is
    begin
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    end procedure;
  begin
    we <= true;
    for i in 0 to 3 loop
      sel <= i; d8 <= bit_vector'(x"0F") ror i; db <= i mod 2 = 0;
      tick;
    end loop;
    we <= false;
    sel <= 1; d8 <= x"FF";
    tick;
    report "s8=" & to_hstring(s8) & " sb=" & boolean'image(sb);
    wait;
  end process;
end architecture;
