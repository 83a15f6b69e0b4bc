-- Ports associated with elements of signals of two and three dimensions, indexed by generate parameters:
-- descending and offset index ranges, vector and record elements. Each instance drives its own element
-- with a value made of its indexes and reports the neighbour's element it reads, so a wrong element shows.
entity cell is
  generic (tag : integer);
  port (neighbour : in integer; own : out integer);
end entity;

architecture a of cell is
begin
  own <= tag;
end architecture;

entity pair_cell is
  generic (tag : integer);
  port (neighbour : in bit_vector(1 to 2); own : out bit_vector(1 to 2);
        seen : out integer);
end entity;

architecture a of pair_cell is
begin
  own <= ('1', '0') when tag mod 2 = 0 else ('0', '1');
  seen <= tag * 10 + 1 when neighbour = "10" else tag * 10 + 2 when neighbour = "01" else tag * 10;
end architecture;

entity record_cell is
  port (neighbour : in integer; own : out integer);
end entity;

architecture a of record_cell is
begin
  own <= neighbour + 1;
end architecture;

entity tb is
end entity;

architecture a of tb is
  type grid_t is array (3 downto 1, 5 to 7) of integer;
  type pairs_t is array (0 to 1, 2 downto 0) of bit_vector(1 to 2);
  type seen_t is array (0 to 1, 2 downto 0) of integer;
  type cube_t is array (0 to 1, 0 to 1, 0 to 1) of integer;
  type rec is record
    a, b : integer;
  end record;
  type rec_grid is array (0 to 1, 0 to 1) of rec;
  signal grid, echo : grid_t := (others => (others => 0));
  signal pairs : pairs_t;
  signal seen : seen_t;
  signal cube : cube_t := (others => (others => (others => 0)));
  signal recs : rec_grid := (others => (others => (0, 0)));
begin
  rows : for r in 3 downto 1 generate
    cols : for c in 5 to 7 generate
      u : entity work.cell
        generic map (tag => r * 100 + c)
        port map (neighbour => grid(4 - r, c), own => grid(r, c));
      v : entity work.record_cell port map (neighbour => grid(r, 5 + (c - 4) mod 3), own => echo(r, c));
    end generate;
  end generate;
  pr : for i in 0 to 1 generate
    pc : for j in 2 downto 0 generate
      p : entity work.pair_cell
        generic map (tag => i * 3 + j)
        port map (neighbour => pairs(1 - i, j), own => pairs(i, j), seen => seen(i, j));
    end generate;
  end generate;
  ci : for i in 0 to 1 generate
    cj : for j in 0 to 1 generate
      ck : for k in 0 to 1 generate
        q : entity work.cell generic map (tag => i * 4 + j * 2 + k) port map (neighbour => 0, own => cube(i, j, k));
      end generate;
    end generate;
    rj : for j in 0 to 1 generate
      s : entity work.record_cell port map (neighbour => cube(j, i, 1), own => recs(i, j).b);
    end generate;
  end generate;

  process
  begin
    wait for 1 ns;
    for r in 3 downto 1 loop
      for c in 5 to 7 loop
        report "grid(" & integer'image(r) & "," & integer'image(c) & ") = " & integer'image(grid(r, c))
               & ", echo " & integer'image(echo(r, c));
      end loop;
    end loop;
    for i in 0 to 1 loop
      for j in 2 downto 0 loop
        report "seen(" & integer'image(i) & "," & integer'image(j) & ") = " & integer'image(seen(i, j));
      end loop;
    end loop;
    for i in 0 to 1 loop
      for j in 0 to 1 loop
        report "recs(" & integer'image(i) & "," & integer'image(j) & ") = " & integer'image(recs(i, j).a)
               & " " & integer'image(recs(i, j).b);
      end loop;
    end loop;
    wait;
  end process;
end architecture;
