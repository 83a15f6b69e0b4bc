-- Binding port maps whose actuals name parts of the component's ports.
entity swap is
  port (i : in bit_vector(3 downto 0); o : out bit_vector(1 downto 0));
end;
architecture a of swap is
begin
  o <= i(3 downto 2) and not i(1 downto 0);
end;

entity pass is
  port (i : in bit_vector; o : out bit_vector);
end;
architecture a of pass is
begin
  o <= i;
end;

entity pass8 is
  port (i : in bit_vector(3 downto 0); o : out bit_vector(7 downto 0));
end;
architecture a of pass8 is
begin
  o <= not i & i;
end;

entity pair is
  port (a : in bit; b : in integer; o : out integer);
end;
architecture a of pair is
begin
  o <= b + 1 when a = '1' else b - 1;
end;

entity wrap is
  port (d : in bit_vector(3 downto 0); q : out bit_vector(1 downto 0));
end;
architecture a of wrap is
  component comp is
    port (x : in bit_vector(3 downto 0); y : out bit_vector(1 downto 0));
  end component;
begin
  u7 : comp port map (x => d, y => q);
end;

configuration wrap_cfg of wrap is
  for a
    for u7 : comp
      use entity work.swap port map (i(3) => x(0), i(2) => x(1), i(1 downto 0) => x(3 downto 2), o => y);
    end for;
  end for;
end configuration;

entity tb is
end;

architecture a of tb is
  component comp is
    port (x : in bit_vector(3 downto 0); y : out bit_vector(1 downto 0));
  end component;
  component wide is
    port (x : in bit_vector(7 downto 0); y : out bit_vector(7 downto 0));
  end component;
  component open_comp is
    port (x : in bit_vector; y : out bit_vector);
  end component;
  type rec is record
    flag : bit;
    count : integer;
  end record;
  component rec_comp is
    port (r : in rec; o : out integer);
  end component;
  signal s : bit_vector(7 downto 0) := "10011100";
  signal t, t2, t3, t4, t5 : bit_vector(1 downto 0);
  signal w : bit_vector(7 downto 0);
  signal v : bit_vector(0 to 3);
  signal r : rec := ('1', 41);
  signal n : integer;
  for u1 : comp use entity work.swap port map (i(3 downto 2) => x(1 downto 0), i(1 downto 0) => x(3 downto 2), o => y);
  for u2 : comp use entity work.swap port map (i => x, o(1) => y(0), o(0) => y(1));
  for u3 : comp use entity work.swap port map (i => x, o => y);
  for u4 : wide use entity work.pass8 port map (i => x(5 downto 2), o(3 downto 0) => y(7 downto 4), o(7 downto 4) => y(3 downto 0));
  for u5 : open_comp use entity work.pass port map (i => x(1 to 2), o => y);
  for u6 : rec_comp use entity work.pair port map (a => r.flag, b => r.count, o => o);
begin
  -- The component port has other bounds than its actual: x(1 downto 0) is s(5 downto 4).
  u1 : comp port map (x => s(7 downto 4), y => t);
  u2 : comp port map (x => s(3 downto 0), y => t2);
  u3 : comp port map (x => "0110", y => t3);
  u4 : wide port map (x => s, y => w);
  u5 : open_comp port map (x => v, y => t4);
  u6 : rec_comp port map (r => r, o => n);
  w7 : configuration work.wrap_cfg port map (d => s(3 downto 0), q => t5);
  v <= "0110";
  process
  begin
    wait for 1 ns;
    report "u1 " & to_string(t) & " u2 " & to_string(t2) & " u4 " & to_string(w) & " u3 " & to_string(t3) & " u5 " & to_string(t4);
    report "u6 " & integer'image(n) & " u7 " & to_string(t5);
    s <= "01100011";
    r.flag <= '0';
    wait for 1 ns;
    report "u1 " & to_string(t) & " u2 " & to_string(t2) & " u4 " & to_string(w);
    report "u6 " & integer'image(n) & " u7 " & to_string(t5);
    wait;
  end process;
end;
