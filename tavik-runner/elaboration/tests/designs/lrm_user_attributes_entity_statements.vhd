entity checker is
  generic (limit : natural := 5);
  port (value : in natural; clk : in bit);
  attribute role : string;
  attribute role of checker : entity is "monitor";
begin
  -- passive statements in the entity: a concurrent assertion and a passive process
  assert value <= limit report "value " & integer'image(value) & " above " & integer'image(limit) severity warning;
  watch : process (clk)
  begin
    if clk'event and clk = '1' then
      report "edge sees " & integer'image(value);
    end if;
  end process;
end entity checker;

architecture rtl of checker is
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  type unit_kind is (none, ns_kind);
  attribute width : natural;
  attribute kind : unit_kind;
  attribute note_text : string;
  constant depth : natural := 4;
  signal data : bit_vector(7 downto 0);
  signal clk : bit := '0';
  signal value : natural := 0;
  attribute width of data : signal is 8;
  attribute kind of data : signal is ns_kind;
  attribute note_text of depth : constant is "fifo depth";
  attribute note_text of sim : architecture is "testbench";
  attribute note_text of stim : label is "stimulus";
  attribute note_text of all : type is "a type";
  function area(w, h : natural) return natural is
  begin
    return w * h;
  end function;
  attribute note_text of area [natural, natural return natural] : function is "area";
begin
  u : entity work.checker generic map (limit => 2) port map (value => value, clk => clk);

  stim : process
  begin
    assert data'width = 8 and data'kind = ns_kind;
    assert depth'note_text = "fifo depth" and sim'note_text = "testbench" and stim'note_text = "stimulus";
    assert unit_kind'note_text = "a type" and area'note_text = "area";
    value <= 1;
    clk <= '1';
    wait for 1 ns;
    clk <= '0';
    value <= 3;
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "attributes " & integer'image(data'width) & " " & unit_kind'image(data'kind) & " " & depth'note_text & " " & stim'note_text;
    report "done";
    wait;
  end process;
end architecture sim;
