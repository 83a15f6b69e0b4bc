library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  generic (N : positive := 3);
  port (sel : in std_logic_vector(N - 1 downto 0); en : in std_logic; y : out std_logic_vector(2 ** N - 1 downto 0);
        kind : out string(1 to 4));
end entity;

architecture rtl of decoder is
  type rec_t is record
    code : unsigned(N - 1 downto 0);
    hot : std_logic_vector(2 ** N - 1 downto 0);
  end record;
  signal r : rec_t;
  function onehot(u : unsigned) return std_logic_vector is
    variable v : std_logic_vector(2 ** u'length - 1 downto 0) := (others => '0');
  begin
    v(to_integer(u)) := '1';
    return v;
  end function;
begin
  r.code <= unsigned(sel);
  comb : process (all)
    variable k : string(1 to 4);
  begin
    r.hot <= onehot(r.code) when en = '1' else (others => '0');
    with r.code select k :=
      "zero" when "000",
      "odd " when "001" | "011" | "101" | "111",
      "even" when others;
    kind <= k;
  end process;
  y <= r.hot;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture test of tb is
  signal sel : std_logic_vector(2 downto 0) := "000";
  signal en : std_logic := '0';
  signal y : std_logic_vector(7 downto 0);
  signal kind : string(1 to 4);
  signal word : std_logic_vector(15 downto 0) := x"1234";
  alias hi : std_logic_vector(7 downto 0) is word(15 downto 8);
  alias lo_rev : std_logic_vector(0 to 7) is word(7 downto 0);
begin
  dut : entity work.decoder port map (sel, en, y, kind);
  process
    variable tally : natural := 0;
  begin
    wait for 1 ns;
    for i in 0 to 7 loop
      sel <= std_logic_vector(to_unsigned(i, 3));
      en <= '1' when i /= 5 else '0';
      wait for 1 ns;
      tally := tally + 1 when y /= x"00" else tally;
      report integer'image(i) & " -> " & to_string(y) & " " & kind;
    end loop;
    report "tally " & integer'image(tally) & " hi " & to_hstring(hi) & " lo_rev " & to_string(lo_rev)
      & " lo_rev(0) " & std_logic'image(lo_rev(0)) & " range " & integer'image(lo_rev'left) & " to " & integer'image(lo_rev'right);
    lo_rev(0 to 3) <= "1111";
    wait for 1 ns;
    report "word " & to_hstring(word);
    wait;
  end process;
end architecture;
