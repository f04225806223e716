#pragma once

// Array calls for the Python module: every function of the module is one of
// the library's steps applied element by element to NumPy arrays that
// broadcast against each other, with the GIL released and the elements split
// over threads. A refused element raises marola.RangeError with the plain
// form of its diagnostic, or, with errors="nan", gives NaN.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "input/diagnostic.hpp"
#include "input/parallel.hpp"
#include "input/quantities.hpp"

namespace marola::python {

namespace py = pybind11;

// One argument of a function: the quantity it is (its keyword is the
// argument's name, its measure converts metric units), and the value it
// takes when a call leaves it out (none: the call must give it). A default
// must read the same in both unit systems (0 for a pressure).
struct Argument {
  Quantity quantity;
  std::optional<double> byDefault{};
  // What messages call it, when not its keyword (an entry of a mapping:
  // "mol_percent['C1']").
  const char* label = nullptr;
  const char* name() const { return quantityInfo(quantity).keyword.data(); }
  const char* shown() const { return label ? label : name(); }
  Measure measure() const { return quantityInfo(quantity).measure; }
};

// What the caller chose for a call.
struct CallOptions {
  UnitSystem units = UnitSystem::field;
  bool nanOnError = false;
  int threads = 0;  // 0: all cores
  py::object out;   // out=: the arrays to write the results into (none: new ones)
};

// The options from the keywords units=, errors= and threads=.
CallOptions callOptions(const std::string& units, const std::string& errors, int threads);

// marola.RangeError (a ValueError), registered by the module.
py::object& rangeErrorType();

// Raises RangeError for `d` at flat element `index` of an array of `shape`
// (no element for a scalar call).
[[noreturn]] void raiseRangeError(const Diagnostic& d, UnitSystem units, std::optional<std::size_t> index,
                                  const std::vector<py::ssize_t>& shape);

// An argument as an array of numbers: a float64 or float32 array of the
// machine's byte order as it is (no copy, any strides), any other array of
// numbers (integers, booleans, other floats) converted to float64; or
// TypeError/ValueError naming it.
py::array asNumbers(const char* function, const char* argument, const py::handle& value);

// The call's broadcast shape, and for each dimension the count of flat
// elements of the dimensions after it.
struct Layout {
  std::vector<std::size_t> shape;
  std::vector<std::size_t> after;
};

// An argument's array read in place at the call's flat element index: the
// array broadcast to the call's shape by strides (of 0 along the dimensions
// it is repeated over), its values in single or double precision.
struct ArrayInput {
  enum class Walk : std::uint8_t {
    constant,  // one value for every element
    linear,    // element i at i * step bytes
    general,   // at the sum of each dimension's index times its stride
  };
  py::object keep;  // the array or view whose memory is read
  const char* base = nullptr;
  bool single = false;  // float32, else float64
  Walk walk = Walk::constant;
  py::ssize_t step = 0;
  std::vector<py::ssize_t> strides;  // bytes, one a dimension of the call

  double at(std::size_t i, const Layout& layout) const {
    py::ssize_t offset = 0;
    if (walk == Walk::linear) {
      offset = static_cast<py::ssize_t>(i) * step;
    } else if (walk == Walk::general) {
      for (std::size_t d = 0; d < strides.size(); ++d) {
        offset += static_cast<py::ssize_t>((i / layout.after[d]) % layout.shape[d]) * strides[d];
      }
    }
    // Unaligned data (a view of packed records) reads as well.
    if (single) {
      float f;
      std::memcpy(&f, base + offset, sizeof f);
      return f;
    }
    double d;
    std::memcpy(&d, base + offset, sizeof d);
    return d;
  }
};

// `array` (from asNumbers) read at the elements of a call of the broadcast
// shape `shapeObject` (a tuple).
ArrayInput arrayInput(const py::array& array, const py::object& shapeObject);

// The arrays of out= for a call of M results and `shape`: one float64
// array (M = 1), or a tuple or list of M, each of that shape, C-contiguous,
// writeable and sharing no memory with the inputs (unless it is one of
// them, element for element); TypeError or ValueError naming out otherwise.
std::vector<py::array> outArrays(const char* function, const py::object& out, std::size_t count,
                                 const std::vector<py::ssize_t>& shape, std::span<const ArrayInput> inputs);

// True when the value is a plain Python number (a scalar call).
bool isPlainNumber(const py::handle& value);

// A plain number's value; ValueError naming the argument for an integer
// beyond double precision.
double plainValue(const char* function, const char* argument, const py::handle& value);

// The keyword threads=: a whole number, 0 or more; TypeError or ValueError
// naming it otherwise.
int threadsOption(const char* function, const py::handle& value);

// Number of threads for n elements.
unsigned threadCount(std::size_t n, int requested);

// The first refused element of one thread's share.
inline constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// Either a refusal of the step, or an input that single precision cannot
// hold (`tooLarge`, the argument, and its value as given).
struct Failure {
  std::size_t index = kNone;
  std::optional<Diagnostic> diagnostic;
  std::size_t tooLarge = kNone;
  double given = 0;
};

// Raises ValueError for an input whose value (`given`, as the caller wrote
// it) single precision cannot hold, at flat element `index` of an array of
// `shape` (none for a scalar call); `converted`: it is so once converted to
// field units.
[[noreturn]] void raiseTooLarge(const char* function, const char* argument, const std::string& given, bool converted,
                                std::optional<std::size_t> index, const std::vector<py::ssize_t>& shape);

// A double as Python's repr writes it (the shortest text that reads back
// the same: 1e+39).
std::string numberText(double value);

// No batch: the elements one by one.
struct NoBatch {};

// Applies `step` element by element, or, given a batch, many elements at a
// time: batch(in, results, good) sets results[c] and good[c] for every
// element c of `in`, the same results as step's (for an element refused,
// good[c] false, the step is asked why). `step(const std::array<float, N>&)`
// returns Result<std::array<float, M>> in field units. Returns a float (one
// result) or a tuple of floats for plain-number arguments, otherwise arrays
// of the broadcast shape.
template <std::size_t N, std::size_t M, typename Step, typename Batch = NoBatch>
py::object vectorize(const char* function, const std::array<Argument, N>& args,
                     const std::array<Quantity, M>& results, const std::array<py::object, N>& values,
                     const CallOptions& options, Step step, Batch batch = {}) {
  // Field units need no conversion: the per-element path then only rounds.
  const bool field = options.units == UnitSystem::field;
  std::array<Measure, N> argMeasure{};
  for (std::size_t k = 0; k < N; ++k) argMeasure[k] = args[k].measure();
  std::array<Measure, M> resultMeasure{};
  for (std::size_t j = 0; j < M; ++j) resultMeasure[j] = quantityInfo(results[j]).measure;
  // The inputs of one element in single precision, as the program holds a
  // typed value. False for an element with a NaN input (its results are
  // NaN); `tooLarge` names the first input whose finite value single
  // precision cannot hold (an infinity stays one, and its range refuses it).
  const auto toInputs = [&](const std::array<double, N>& v, std::array<float, N>& in, std::size_t& tooLarge) {
    bool nan = false;
    tooLarge = kNone;
    for (std::size_t k = 0; k < N; ++k) {
      const double x = field ? v[k] : toField(argMeasure[k], v[k], options.units);
      nan = nan || std::isnan(x);
      constexpr double kFloatMax = std::numeric_limits<float>::max();
      constexpr float kInf = std::numeric_limits<float>::infinity();
      if (std::fabs(x) <= kFloatMax) {
        in[k] = static_cast<float>(x);
      } else {
        if (!std::isnan(v[k]) && !std::isinf(v[k]) && tooLarge == kNone) tooLarge = k;
        in[k] = x > 0 ? kInf : -kInf;
      }
    }
    return !nan && tooLarge == kNone;
  };
  const auto outputs = [&](const std::array<float, M>& r, std::array<double, M>& out) {
    for (std::size_t j = 0; j < M; ++j) out[j] = field ? r[j] : fromField(resultMeasure[j], r[j], options.units);
  };

  // Plain numbers: no arrays, no threads.
  bool plain = !options.out;
  for (const auto& v : values) plain = plain && isPlainNumber(v);
  if (plain) {
    std::array<double, N> v{};
    for (std::size_t k = 0; k < N; ++k) v[k] = plainValue(function, args[k].shown(), values[k]);
    std::array<float, N> in{};
    std::array<double, M> out{};
    std::size_t tooLarge = kNone;
    if (!toInputs(v, in, tooLarge)) {
      if (tooLarge != kNone && !options.nanOnError) {
        raiseTooLarge(function, args[tooLarge].shown(), py::repr(values[tooLarge]), !field, std::nullopt, {});
      }
      out.fill(std::numeric_limits<double>::quiet_NaN());
    } else {
      const auto r = step(in);
      if (r) {
        outputs(*r, out);
      } else if (options.nanOnError) {
        out.fill(std::numeric_limits<double>::quiet_NaN());
      } else {
        raiseRangeError(r.diagnostic(), options.units, std::nullopt, {});
      }
    }
    if constexpr (M == 1) {
      return py::float_(out[0]);
    } else {
      py::tuple t(M);
      for (std::size_t j = 0; j < M; ++j) t[j] = py::float_(out[j]);
      return t;
    }
  }

  // Arrays: read, broadcast, then compute without the GIL.
  py::module_ np = py::module_::import("numpy");
  std::array<py::array, N> arrays;
  py::list shapes;
  for (std::size_t k = 0; k < N; ++k) {
    arrays[k] = asNumbers(function, args[k].shown(), values[k]);
    shapes.append(arrays[k].attr("shape"));
  }
  py::object shapeObject;
  try {
    shapeObject = np.attr("broadcast_shapes")(*shapes);
  } catch (py::error_already_set&) {
    // The arguments of more than one element: a single value broadcasts
    // against any shape.
    std::string text = std::string(function) + ": the shapes of ";
    bool first = true;
    for (std::size_t k = 0; k < N; ++k) {
      if (arrays[k].size() == 1) continue;
      text += std::string(first ? "" : ", ") + args[k].shown() + " " + py::str(shapes[k]).cast<std::string>();
      first = false;
    }
    text += " do not broadcast together";
    throw py::value_error(text);
  }
  std::vector<py::ssize_t> shape;
  for (auto d : shapeObject) shape.push_back(d.cast<py::ssize_t>());
  Layout layout;
  std::size_t n = 1;
  for (auto d : shape) {
    layout.shape.push_back(static_cast<std::size_t>(d));
    n *= static_cast<std::size_t>(d);
  }
  layout.after.assign(shape.size(), 1);
  for (std::size_t d = shape.size(); d-- > 1;) layout.after[d - 1] = layout.after[d] * layout.shape[d];

  // Each argument read where it lies, float64 or float32, broadcast by
  // strides: no copy.
  std::array<ArrayInput, N> sources;
  for (std::size_t k = 0; k < N; ++k) sources[k] = arrayInput(arrays[k], shapeObject);
  std::array<py::array, M> outArrays;
  std::array<double*, M> outData{};
  if (options.out) {
    const auto given = python::outArrays(function, options.out, M, shape, sources);
    for (std::size_t j = 0; j < M; ++j) outArrays[j] = given[j];
  } else {
    for (std::size_t j = 0; j < M; ++j) outArrays[j] = py::array_t<double>(shape);
  }
  for (std::size_t j = 0; j < M; ++j) outData[j] = static_cast<double*>(outArrays[j].mutable_data());

  // The elements go to the threads in chunks, each taking the next one when
  // it is done: a thread slowed by a loaded machine, or by elements that cost
  // more, takes fewer. The chunks are small enough (32 a thread at least)
  // that the last ones taken end close together.
  const unsigned workers = threadCount(n, options.threads);
  const std::size_t chunk =
      workers == 1 ? std::max<std::size_t>(n, 1) : std::clamp<std::size_t>(n / (32 * workers), 1024, 16384);
  std::vector<Failure> failures(workers);
  // A refused element: NaN, and the first of its thread remembered. Returns
  // false when the call is to raise: no chunk after this one is needed (the
  // chunks before it are all taken and finish, so the first failing element
  // is among the threads' first ones).
  const auto refused = [&](Failure& failure, std::size_t i, const Diagnostic& d) {
    for (std::size_t j = 0; j < M; ++j) outData[j][i] = std::numeric_limits<double>::quiet_NaN();
    if (failure.index != kNone) return true;
    failure.index = i;
    failure.diagnostic = d;
    return options.nanOnError;
  };
  const auto run = [&](unsigned w, std::size_t begin, std::size_t end) {
    Failure& failure = failures[w];
    std::array<double, N> v{};
    std::array<float, N> in{};
    std::array<double, M> out{};
    std::size_t tooLarge = kNone;
    // An input too large for single precision: the call raises at the first
    // such element (no chunk after this one is needed).
    const auto tooLargeAt = [&](std::size_t i, const std::array<double, N>& given) {
      for (std::size_t j = 0; j < M; ++j) outData[j][i] = std::numeric_limits<double>::quiet_NaN();
      if (tooLarge == kNone || options.nanOnError || failure.index != kNone) return true;
      failure.index = i;
      failure.tooLarge = tooLarge;
      failure.given = given[tooLarge];
      return false;
    };
    if constexpr (!std::is_same_v<Batch, NoBatch>) {
      // A block of elements at a time through the batch: the inputs read and
      // rounded, those with a NaN left out, the rest solved together.
      constexpr std::size_t kBlock = 512;
      std::array<std::array<float, N>, kBlock> inputs;
      std::array<std::array<float, M>, kBlock> solved;
      std::array<char, kBlock> good;
      std::array<std::size_t, kBlock> element;
      for (std::size_t first = begin; first < end; first += kBlock) {
        const std::size_t last = std::min(end, first + kBlock);
        std::size_t count = 0;
        for (std::size_t i = first; i < last; ++i) {
          for (std::size_t k = 0; k < N; ++k) v[k] = sources[k].at(i, layout);
          if (!toInputs(v, inputs[count], tooLarge)) {
            if (!tooLargeAt(i, v)) return false;
            continue;
          }
          element[count++] = i;
        }
        batch(std::span<const std::array<float, N>>(inputs.data(), count),
              std::span<std::array<float, M>>(solved.data(), count), std::span<char>(good.data(), count));
        for (std::size_t c = 0; c < count; ++c) {
          const std::size_t i = element[c];
          if (good[c]) {
            outputs(solved[c], out);
            for (std::size_t j = 0; j < M; ++j) outData[j][i] = out[j];
            continue;
          }
          // The step itself says why.
          const auto r = step(inputs[c]);
          if (r) {
            outputs(*r, out);
            for (std::size_t j = 0; j < M; ++j) outData[j][i] = out[j];
            continue;
          }
          if (!refused(failure, i, r.diagnostic())) return false;
        }
      }
      return true;
    } else {
      for (std::size_t i = begin; i < end; ++i) {
        for (std::size_t k = 0; k < N; ++k) v[k] = sources[k].at(i, layout);
        if (!toInputs(v, in, tooLarge)) {
          if (!tooLargeAt(i, v)) return false;
          continue;
        }
        const auto r = step(in);
        if (r) {
          outputs(*r, out);
          for (std::size_t j = 0; j < M; ++j) outData[j][i] = out[j];
          continue;
        }
        if (!refused(failure, i, r.diagnostic())) return false;
      }
      return true;
    }
  };
  {
    py::gil_scoped_release release;
    forEachChunk(n, chunk, workers, run);
  }
  if (!options.nanOnError) {
    const Failure* first = nullptr;
    for (const Failure& f : failures) {
      if (f.index != kNone && (!first || f.index < first->index)) first = &f;
    }
    if (first && first->diagnostic) raiseRangeError(*first->diagnostic, options.units, first->index, shape);
    if (first) raiseTooLarge(function, args[first->tooLarge].shown(), numberText(first->given), !field, first->index, shape);
  }
  // Zero-dimensional arguments (NumPy scalars) give floats, as plain numbers
  // do, unless out= holds them.
  const auto result = [&](std::size_t j) -> py::object {
    if (shape.empty() && !options.out) return py::float_(outData[j][0]);
    return std::move(outArrays[j]);
  };
  if constexpr (M == 1) {
    return result(0);
  } else {
    py::tuple t(M);
    for (std::size_t j = 0; j < M; ++j) t[j] = result(j);
    return t;
  }
}

// The arguments of a call, by position or keyword, in the order of `args`;
// TypeError for a missing, repeated or unknown one. Also reads the keywords
// units=, errors=, threads= and out= (None: new arrays).
template <std::size_t N>
std::array<py::object, N> readArguments(const char* function, const std::array<Argument, N>& args,
                                        const py::args& positional, const py::kwargs& keywords,
                                        CallOptions& options) {
  std::array<py::object, N> values;
  if (positional.size() > N) {
    throw py::type_error(std::string(function) + "() takes " + std::to_string(N) + " arguments, " +
                         std::to_string(positional.size()) + " given");
  }
  for (std::size_t k = 0; k < positional.size(); ++k) values[k] = positional[k];
  std::string units = "field";
  std::string errors = "raise";
  int threads = 0;
  py::object out;
  for (auto item : keywords) {
    const std::string key = py::str(item.first).cast<std::string>();
    if (key == "units") {
      units = py::str(item.second).cast<std::string>();
      continue;
    }
    if (key == "errors") {
      errors = py::str(item.second).cast<std::string>();
      continue;
    }
    if (key == "threads") {
      threads = threadsOption(function, item.second);
      continue;
    }
    if (key == "out") {
      if (!item.second.is_none()) out = py::reinterpret_borrow<py::object>(item.second);
      continue;
    }
    bool known = false;
    for (std::size_t k = 0; k < N; ++k) {
      if (key == args[k].name()) {
        if (values[k]) throw py::type_error(std::string(function) + "() got argument '" + key + "' twice");
        values[k] = py::reinterpret_borrow<py::object>(item.second);
        known = true;
      }
    }
    if (!known) throw py::type_error(std::string(function) + "() got an unexpected argument '" + key + "'");
  }
  for (std::size_t k = 0; k < N; ++k) {
    if (!values[k] && args[k].byDefault) values[k] = py::float_(*args[k].byDefault);
    if (!values[k]) throw py::type_error(std::string(function) + "() is missing argument '" + args[k].name() + "'");
  }
  options = callOptions(units, errors, threads);
  options.out = out;
  return values;
}

// Ranges a function checks, for its docstring: a whole published table, or
// one range of it with the condition under which it applies ("oil above 30
// API").
struct RangeNote {
  RangeNote(const RangeTable& table) : ranges(table.ranges) {}  // NOLINT: implicit by design
  RangeNote(const Range& range, std::string_view condition = {}) : ranges(&range, 1), when(condition) {}  // NOLINT
  std::span<const Range> ranges;
  std::string_view when;
};

// What a function's docstring says besides its arguments and results:
// the menu option it computes, what it computes, the correlation and its
// source, the ranges it checks (listed from the published tables
// themselves, so the text cannot drift from the checks) and any notes.
struct FunctionDoc {
  int option = 0;
  std::string summary;
  std::string correlation;
  std::vector<RangeNote> ranges;
  std::string notes;
};

// The docstring: summary, arguments and results with their units in both
// unit systems, correlation, ranges and notes.
std::string docstring(std::span<const Argument> args, std::span<const Quantity> results, const FunctionDoc& doc,
                      std::string_view function = {});

// The ranges, one line each ("reduced temperature 1.05 to 3"), in field
// units, without repeats.
std::string rangesText(std::span<const RangeNote> notes);

// Records the function in the module's table of signatures (marola's
// Python side builds the public functions from it). For a function of
// several results, also makes and returns the named tuple it returns (see
// resultTypeName), a class of the module; None for one result.
py::object registerSignature(py::module_& m, const char* function, std::span<const Argument> args,
                             std::span<const Quantity> results, int option);

// The name of the named tuple of a function of several results: the
// function's name in capitalised words ("pseudo_critical": PseudoCritical).
std::string resultTypeName(std::string_view function);

// A call's tuple of results as an instance of the function's named tuple
// `type` (none for a function of one result: `result` as it is).
py::object named(const py::object& type, py::object result);

// Defines `function` in the module: its arguments named by the catalogue,
// its step applied by vectorize.
template <std::size_t N, std::size_t M, typename Step>
void define(py::module_& m, const char* function, std::array<Argument, N> args, std::array<Quantity, M> results,
            const FunctionDoc& doc, Step step) {
  py::object type = registerSignature(m, function, args, results, doc.option);
  m.def(
      function,
      [function, args, results, step, type](const py::args& positional, const py::kwargs& keywords) {
        CallOptions options;
        const auto values = readArguments(function, args, positional, keywords, options);
        return named(type, vectorize(function, args, results, values, options, step));
      },
      docstring(args, results, doc, function).c_str());
}

// define, with a batch for the arrays (see vectorize).
template <std::size_t N, std::size_t M, typename Step, typename Batch>
void defineBatch(py::module_& m, const char* function, std::array<Argument, N> args, std::array<Quantity, M> results,
                 const FunctionDoc& doc, Step step, Batch batch) {
  registerSignature(m, function, args, results, doc.option);
  m.def(
      function,
      [function, args, results, step, batch](const py::args& positional, const py::kwargs& keywords) {
        CallOptions options;
        const auto values = readArguments(function, args, positional, keywords, options);
        return vectorize(function, args, results, values, options, step, batch);
      },
      docstring(args, results, doc).c_str());
}

}  // namespace marola::python
